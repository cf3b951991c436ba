// Writes one benchmark input, an out file and a sol file that the checkers
// accept: generate_input WORKLOAD OUT_PATH SOL_PATH. Every workload has a fixed
// seed, so the same name always gives the same bytes.
#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using generator = std::mt19937_64;

struct file_pair {
    std::FILE* out;
    std::FILE* sol;
};

// Writes the same text to both files.
[[gnu::format(printf, 2, 3)]] void print_both(const file_pair& files, const char* format, ...)
{
    for (std::FILE* file : {files.out, files.sol}) {
        std::va_list arguments;
        va_start(arguments, format);
        std::vfprintf(file, format, arguments);
        va_end(arguments);
    }
}

// 5,000,000 integers over the whole signed 64-bit range, 10 per line.
void wide_integers(const file_pair& files, generator& random)
{
    for (int i = 1; i <= 5'000'000; ++i)
        print_both(files, "%lld%c", static_cast<long long>(random()), i % 10 == 0 ? '\n' : ' ');
}

// wide_integers' values, the out file one a line with CRLF and the sol file
// 10 a line: the same answer, not the same text.
void integers_in_other_layout(const file_pair& files, generator& random)
{
    for (int i = 1; i <= 5'000'000; ++i) {
        const auto value = static_cast<long long>(random());
        std::fprintf(files.out, "%lld\r\n", value);
        std::fprintf(files.sol, "%lld%c", value, i % 10 == 0 ? '\n' : ' ');
    }
}

// 10,000,000 integers in [0, 10^6), one per line.
void small_integers(const file_pair& files, generator& random)
{
    std::uniform_int_distribution<int> value(0, 999'999);
    for (int i = 0; i < 10'000'000; ++i)
        print_both(files, "%d\n", value(random));
}

// 5,000,000 reals in [-10^6, 10^6] with nine decimals, 10 per line.
void fixed_reals(const file_pair& files, generator& random)
{
    std::uniform_real_distribution<double> value(-1e6, 1e6);
    for (int i = 1; i <= 5'000'000; ++i)
        print_both(files, "%.9f%c", value(random), i % 10 == 0 ? '\n' : ' ');
}

// 3,000,000 reals with 17 significant digits and decimal exponents from -30
// to 30, one per line.
void scientific_reals(const file_pair& files, generator& random)
{
    std::uniform_real_distribution<double> significand(1, 10);
    std::uniform_int_distribution<int> exponent(-30, 30);
    std::bernoulli_distribution negative;
    for (int i = 0; i < 3'000'000; ++i) {
        const double magnitude = significand(random) * std::pow(10.0, exponent(random));
        print_both(files, "%.17g\n", negative(random) ? -magnitude : magnitude);
    }
}

// 4,000,000 reals in the forms people print them in, 8 per line with CRLF
// line ends: "%+.6f" (a plus on positive values), exponent forms with a signed
// exponent padded to two to four digits, "%g", and integers.
void mixed_real_forms(const file_pair& files, generator& random)
{
    std::uniform_real_distribution<double> fixed(-1e5, 1e5);
    std::uniform_real_distribution<double> significand(-10, 10);
    std::uniform_int_distribution<int> exponent(-12, 12);
    std::uniform_int_distribution<int> exponent_width(2, 4);
    std::uniform_int_distribution<int> integer(-999'999, 999'999);
    std::uniform_int_distribution<int> form(0, 3);
    std::bernoulli_distribution upper_case;
    for (int i = 1; i <= 4'000'000; ++i) {
        switch (form(random)) {
        case 0:
            print_both(files, "%+.6f", fixed(random));
            break;
        case 1: {
            const int power = exponent(random);
            print_both(files, "%.6f%c%c%0*d", significand(random), upper_case(random) ? 'E' : 'e', power < 0 ? '-' : '+',
                       exponent_width(random), std::abs(power));
            break;
        }
        case 2:
            print_both(files, "%g", significand(random) * std::pow(10.0, exponent(random)));
            break;
        default:
            print_both(files, "%d", integer(random));
            break;
        }
        print_both(files, "%s", i % 8 == 0 ? "\r\n" : " ");
    }
}

// 5,000,000 reals in [-10^6, 10^6], 10 per line: the sol file with nine
// decimals, the out file with twelve, each value moved by less than 10^-6, so
// every pair matches and no pair is the same text.
void nearby_reals(const file_pair& files, generator& random)
{
    std::uniform_real_distribution<double> value(-1e6, 1e6);
    std::uniform_real_distribution<double> shift(-1e-6, 1e-6);
    for (int i = 1; i <= 5'000'000; ++i) {
        const double exact = value(random);
        const char separator = i % 10 == 0 ? '\n' : ' ';
        std::fprintf(files.sol, "%.9f%c", exact, separator);
        std::fprintf(files.out, "%.12f%c", exact + shift(random), separator);
    }
}

// One number of 200,000,000 digits: whatever a checker keeps per token would show.
void long_digit_string(const file_pair& files, generator& random)
{
    std::uniform_int_distribution<int> digit('0', '9');
    char line[1000];
    for (int i = 0; i < 200'000; ++i) {
        for (char& c : line)
            c = static_cast<char>(digit(random));
        print_both(files, "%.*s", static_cast<int>(sizeof line), line);
    }
    print_both(files, "\n");
}

// 1,000,000 integers of 30 to 300 digits, some negative, 5 a line; the
// other layout writes the sol file's one a line, with a plus sign and
// leading zeros.
void big_integers(const file_pair& files, generator& random, bool other_layout)
{
    std::uniform_int_distribution<int> length(30, 300);
    std::uniform_int_distribution<int> digit('0', '9');
    char digits[301];
    for (int i = 1; i <= 1'000'000; ++i) {
        const int count = length(random);
        digits[0] = static_cast<char>(std::uniform_int_distribution<int>('1', '9')(random));
        for (int d = 1; d < count; ++d)
            digits[d] = static_cast<char>(digit(random));
        const char* const sign = random() % 4 == 0 ? "-" : "";
        std::fprintf(files.out, "%s%.*s%c", sign, count, digits, i % 5 == 0 ? '\n' : ' ');
        if (other_layout)
            std::fprintf(files.sol, "%s00%.*s\n", *sign == '-' ? "-" : "+", count, digits);
        else
            std::fprintf(files.sol, "%s%.*s%c", sign, count, digits, i % 5 == 0 ? '\n' : ' ');
    }
}

void big_integers(const file_pair& files, generator& random)
{
    big_integers(files, random, false);
}

void big_integers_in_other_layout(const file_pair& files, generator& random)
{
    big_integers(files, random, true);
}

// A word of 1 to 12 letters of either case, digits and punctuation, such
// as the answers of a problem that prints names or codes.
void random_word(char* word, int& length, generator& random)
{
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-.";
    std::uniform_int_distribution<int> letter(0, sizeof letters - 2);
    length = std::uniform_int_distribution<int>(1, 12)(random);
    for (int i = 0; i < length; ++i)
        word[i] = letters[letter(random)];
}

// 6,000,000 words, 12 a line.
void words(const file_pair& files, generator& random)
{
    char word[12];
    int length;
    for (int i = 1; i <= 6'000'000; ++i) {
        random_word(word, length, random);
        print_both(files, "%.*s%c", length, word, i % 12 == 0 ? '\n' : ' ');
    }
}

// words' words, the out file one a line with CRLF and the sol file 12 a line
// with tabs: the same tokens, not the same text.
void words_in_other_layout(const file_pair& files, generator& random)
{
    char word[12];
    int length;
    for (int i = 1; i <= 6'000'000; ++i) {
        random_word(word, length, random);
        std::fprintf(files.out, "%.*s\r\n", length, word);
        std::fprintf(files.sol, "%.*s%c", length, word, i % 12 == 0 ? '\n' : '\t');
    }
}

// 6,000,000 answers, "yes" or "no" in some case, one a line; the sol file
// in the other layout writes them 20 a line.
void answers(const file_pair& files, generator& random)
{
    static constexpr const char* forms[] = {"yes", "no", "YES", "NO", "Yes", "No"};
    for (int i = 1; i <= 6'000'000; ++i)
        print_both(files, "%s\n", forms[random() % 6]);
}

void answers_in_other_layout(const file_pair& files, generator& random)
{
    static constexpr const char* forms[] = {"yes", "no", "YES", "NO", "Yes", "No"};
    for (int i = 1; i <= 6'000'000; ++i) {
        const std::uint64_t form = random() % 6;
        std::fprintf(files.out, "%s\n", forms[form]);
        std::fprintf(files.sol, "%s%c", forms[form], i % 20 == 0 ? '\n' : ' ');
    }
}

// 500,000 lines of 1 to 23 words, 6,000,000 words in all, the sol file's
// words `between` apart and its lines ended by `line_end`: the other layout
// has CRLF line ends and runs of spaces and tabs within its lines, and
// textcmp's spaces and tabs and a carriage return before each line feed.
void lines_of_words(const file_pair& files, generator& random, const char* between, const char* line_end)
{
    char word[12];
    int length;
    for (int line = 0; line < 500'000; ++line) {
        const int count = std::uniform_int_distribution<int>(1, 23)(random);
        for (int i = 0; i < count; ++i) {
            random_word(word, length, random);
            const bool last = i + 1 == count;
            std::fprintf(files.out, "%.*s%s", length, word, last ? "" : " ");
            std::fprintf(files.sol, "%.*s%s", length, word, last ? "" : between);
        }
        std::fputs("\n", files.out);
        std::fputs(line_end, files.sol);
    }
}

void lines(const file_pair& files, generator& random)
{
    lines_of_words(files, random, " ", "\n");
}

void lines_in_other_layout(const file_pair& files, generator& random)
{
    lines_of_words(files, random, " \t ", "\r\n");
}

void text_lines_in_other_layout(const file_pair& files, generator& random)
{
    lines_of_words(files, random, " ", " \t\r\n");
}

// 500,000 lines "Case #i:" and ten tokens, words and reals with six
// decimals in turn, 6,000,000 tokens in all; in the other layout the out
// file writes each real with nine decimals, within 10^-6 of the sol file's,
// and ends its lines with CRLF.
void numbers_among_words_of(const file_pair& files, generator& random, bool other_layout)
{
    char word[12];
    int length;
    std::uniform_real_distribution<double> real(-1e3, 1e3);
    for (int line = 1; line <= 500'000; ++line) {
        print_both(files, "Case #%d:", line);
        for (int i = 0; i < 5; ++i) {
            random_word(word, length, random);
            word[0] = 'w';
            const double value = std::round(real(random) * 1e6) / 1e6;
            print_both(files, " %.*s", length, word);
            std::fprintf(files.sol, " %.6f", value);
            std::fprintf(files.out, other_layout ? " %.9f" : " %.6f", other_layout ? value + 4e-7 : value);
        }
        std::fputs(other_layout ? "\r\n" : "\n", files.out);
        std::fputs("\n", files.sol);
    }
}

void numbers_among_words(const file_pair& files, generator& random)
{
    numbers_among_words_of(files, random, false);
}

void numbers_among_words_in_other_layout(const file_pair& files, generator& random)
{
    numbers_among_words_of(files, random, true);
}

// 500,000 cases "Case #i:", each of 0 to 20 values, 5,000,000 in all, that
// `write_value` writes to both files; in the other layout the out file opens
// each block on a line of its own, `Case` and `#i:` apart, writes one value
// a line and ends its lines with CRLF.
template <class WriteValue>
void case_blocks(const file_pair& files, generator& random, bool other_layout, WriteValue write_value)
{
    std::uniform_int_distribution<int> count(0, 20);
    for (int number = 1; number <= 500'000; ++number) {
        std::fprintf(files.sol, "Case #%d:", number);
        std::fprintf(files.out, other_layout ? "Case\r\n#%d:\r\n" : "Case #%d:", number);
        for (int i = count(random); i > 0; --i) {
            std::fputc(' ', files.sol);
            if (!other_layout)
                std::fputc(' ', files.out);
            write_value(other_layout);
            if (other_layout)
                std::fputs("\r\n", files.out);
        }
        std::fputc('\n', files.sol);
        if (!other_layout)
            std::fputc('\n', files.out);
    }
}

void case_integers_of(const file_pair& files, generator& random, bool other_layout)
{
    std::uniform_int_distribution<std::int64_t> value(-1'000'000'000'000, 1'000'000'000'000);
    case_blocks(files, random, other_layout, [&](bool) { print_both(files, "%lld", static_cast<long long>(value(random))); });
}

void case_integers(const file_pair& files, generator& random)
{
    case_integers_of(files, random, false);
}

void case_integers_in_other_layout(const file_pair& files, generator& random)
{
    case_integers_of(files, random, true);
}

void case_words_of(const file_pair& files, generator& random, bool other_layout)
{
    char word[12];
    int length;
    case_blocks(files, random, other_layout, [&](bool) {
        random_word(word, length, random);
        print_both(files, "%.*s", length, word);
    });
}

void case_words(const file_pair& files, generator& random)
{
    case_words_of(files, random, false);
}

void case_words_in_other_layout(const file_pair& files, generator& random)
{
    case_words_of(files, random, true);
}

// Reals with six decimals; in the other layout the out file's with nine,
// within 10^-6 of the sol file's.
void case_reals_of(const file_pair& files, generator& random, bool other_layout)
{
    std::uniform_real_distribution<double> real(-1e3, 1e3);
    case_blocks(files, random, other_layout, [&](bool other) {
        const double value = std::round(real(random) * 1e6) / 1e6;
        std::fprintf(files.sol, "%.6f", value);
        std::fprintf(files.out, other ? "%.9f" : "%.6f", other ? value + 4e-7 : value);
    });
}

void case_reals(const file_pair& files, generator& random)
{
    case_reals_of(files, random, false);
}

void case_reals_in_other_layout(const file_pair& files, generator& random)
{
    case_reals_of(files, random, true);
}

// Values in any order: the sol file's values as `values` holds them, `per_line`
// a line, and the out file's the same ones shuffled, one a line with CRLF.
void write_shuffled(const file_pair& files, generator& random, std::vector<std::string>& values, int per_line)
{
    for (std::size_t i = 0; i < values.size(); ++i)
        std::fprintf(files.sol, "%s%c", values[i].c_str(), (i + 1) % static_cast<std::size_t>(per_line) == 0 ? '\n' : ' ');
    std::shuffle(values.begin(), values.end(), random);
    for (const std::string& value : values)
        std::fprintf(files.out, "%s\r\n", value.c_str());
}

// wide_integers' 5,000,000 values, the out file's shuffled.
void shuffled_integers(const file_pair& files, generator& random)
{
    std::vector<std::string> values;
    for (int i = 0; i < 5'000'000; ++i)
        values.push_back(std::to_string(static_cast<long long>(random())));
    write_shuffled(files, random, values, 10);
}

// fixed_reals' 5,000,000 values, the out file's shuffled.
void shuffled_reals(const file_pair& files, generator& random)
{
    std::uniform_real_distribution<double> value(-1e6, 1e6);
    std::vector<std::string> values;
    char text[32];
    for (int i = 0; i < 5'000'000; ++i) {
        std::snprintf(text, sizeof text, "%.9f", value(random));
        values.push_back(text);
    }
    write_shuffled(files, random, values, 10);
}

// 1,000,000 integers of 30 to 300 digits, some negative, the out file's shuffled.
void shuffled_big_integers(const file_pair& files, generator& random)
{
    std::uniform_int_distribution<int> length(30, 300);
    std::uniform_int_distribution<int> digit('0', '9');
    std::vector<std::string> values;
    for (int i = 0; i < 1'000'000; ++i) {
        std::string number = random() % 4 == 0 ? "-" : "";
        number += static_cast<char>(std::uniform_int_distribution<int>('1', '9')(random));
        for (int d = length(random); d > 1; --d)
            number += static_cast<char>(digit(random));
        values.push_back(number);
    }
    write_shuffled(files, random, values, 5);
}

// words' 6,000,000 words, the out file's shuffled.
void shuffled_words(const file_pair& files, generator& random)
{
    char word[12];
    int length;
    std::vector<std::string> values;
    for (int i = 0; i < 6'000'000; ++i) {
        random_word(word, length, random);
        values.emplace_back(word, static_cast<std::size_t>(length));
    }
    write_shuffled(files, random, values, 12);
}

// lines' 500,000 lines of 1 to 23 words, the out file's shuffled.
void shuffled_lines(const file_pair& files, generator& random)
{
    char word[12];
    int length;
    std::vector<std::string> values;
    for (int line = 0; line < 500'000; ++line) {
        std::string text;
        for (int i = std::uniform_int_distribution<int>(1, 23)(random); i > 0; --i) {
            random_word(word, length, random);
            text.append(word, static_cast<std::size_t>(length)).append(i > 1 ? " " : "");
        }
        values.push_back(text);
    }
    write_shuffled(files, random, values, 1);
}

struct workload {
    const char* name;
    void (*write)(const file_pair&, generator&);
};

constexpr workload workloads[] = {
    {"wide_integers", wide_integers},
    {"small_integers", small_integers},
    {"integers_in_other_layout", integers_in_other_layout},
    {"fixed_reals", fixed_reals},
    {"scientific_reals", scientific_reals},
    {"mixed_real_forms", mixed_real_forms},
    {"nearby_reals", nearby_reals},
    {"long_digit_string", long_digit_string},
    {"big_integers", big_integers},
    {"big_integers_in_other_layout", big_integers_in_other_layout},
    {"words", words},
    {"words_in_other_layout", words_in_other_layout},
    {"answers", answers},
    {"answers_in_other_layout", answers_in_other_layout},
    {"lines", lines},
    {"lines_in_other_layout", lines_in_other_layout},
    {"text_lines_in_other_layout", text_lines_in_other_layout},
    {"numbers_among_words", numbers_among_words},
    {"numbers_among_words_in_other_layout", numbers_among_words_in_other_layout},
    {"case_integers", case_integers},
    {"case_integers_in_other_layout", case_integers_in_other_layout},
    {"case_words", case_words},
    {"case_words_in_other_layout", case_words_in_other_layout},
    {"case_reals", case_reals},
    {"case_reals_in_other_layout", case_reals_in_other_layout},
    {"shuffled_integers", shuffled_integers},
    {"shuffled_reals", shuffled_reals},
    {"shuffled_big_integers", shuffled_big_integers},
    {"shuffled_words", shuffled_words},
    {"shuffled_lines", shuffled_lines},
};

std::FILE* open_for_writing(const char* path)
{
    std::FILE* const file = std::fopen(path, "w");
    if (file == nullptr) {
        std::perror(path);
        std::exit(1);
    }
    return file;
}

void close_written(std::FILE* file, const char* path)
{
    if (std::fclose(file) != 0) {
        std::perror(path);
        std::exit(1);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fputs("usage: generate_input WORKLOAD OUT_PATH SOL_PATH\n", stderr);
        return 2;
    }
    for (const workload& w : workloads) {
        if (std::strcmp(argv[1], w.name) != 0)
            continue;
        const file_pair files{open_for_writing(argv[2]), open_for_writing(argv[3])};
        generator random(20240611);
        w.write(files, random);
        close_written(files.out, argv[2]);
        close_written(files.sol, argv[3]);
        return 0;
    }
    std::fprintf(stderr, "generate_input: no workload named %s\n", argv[1]);
    return 2;
}
