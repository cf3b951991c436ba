// Writes one benchmark input: generate_input WORKLOAD PATH. Every workload has
// a fixed seed, so the same name always gives the same bytes.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>

namespace {

using generator = std::mt19937_64;

// 5,000,000 integers over the whole signed 64-bit range, 10 per line.
void wide_integers(std::FILE* file, generator& random)
{
    for (int i = 1; i <= 5'000'000; ++i)
        std::fprintf(file, "%lld%c", static_cast<long long>(random()), i % 10 == 0 ? '\n' : ' ');
}

// 10,000,000 integers in [0, 10^6), one per line.
void small_integers(std::FILE* file, generator& random)
{
    std::uniform_int_distribution<int> value(0, 999'999);
    for (int i = 0; i < 10'000'000; ++i)
        std::fprintf(file, "%d\n", value(random));
}

// 5,000,000 reals in [-10^6, 10^6] with nine decimals, 10 per line.
void fixed_reals(std::FILE* file, generator& random)
{
    std::uniform_real_distribution<double> value(-1e6, 1e6);
    for (int i = 1; i <= 5'000'000; ++i)
        std::fprintf(file, "%.9f%c", value(random), i % 10 == 0 ? '\n' : ' ');
}

// 3,000,000 reals with 17 significant digits and decimal exponents from -30
// to 30, one per line.
void scientific_reals(std::FILE* file, generator& random)
{
    std::uniform_real_distribution<double> significand(1, 10);
    std::uniform_int_distribution<int> exponent(-30, 30);
    std::bernoulli_distribution negative;
    for (int i = 0; i < 3'000'000; ++i) {
        const double magnitude = significand(random) * std::pow(10.0, exponent(random));
        std::fprintf(file, "%.17g\n", negative(random) ? -magnitude : magnitude);
    }
}

// One number of 200,000,000 digits: whatever a checker keeps per token would show.
void long_digit_string(std::FILE* file, generator& random)
{
    std::uniform_int_distribution<int> digit('0', '9');
    char line[1000];
    for (int i = 0; i < 200'000; ++i) {
        for (char& c : line)
            c = static_cast<char>(digit(random));
        std::fwrite(line, 1, sizeof line, file);
    }
    std::fputc('\n', file);
}

struct workload {
    const char* name;
    void (*write)(std::FILE*, generator&);
};

constexpr workload workloads[] = {
    {"wide_integers", wide_integers},
    {"small_integers", small_integers},
    {"fixed_reals", fixed_reals},
    {"scientific_reals", scientific_reals},
    {"long_digit_string", long_digit_string},
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: generate_input WORKLOAD PATH\n", stderr);
        return 2;
    }
    for (const workload& w : workloads) {
        if (std::strcmp(argv[1], w.name) != 0)
            continue;
        std::FILE* const file = std::fopen(argv[2], "w");
        if (file == nullptr) {
            std::perror(argv[2]);
            return 1;
        }
        generator random(20240611);
        w.write(file, random);
        if (std::fclose(file) != 0) {
            std::perror(argv[2]);
            return 1;
        }
        return 0;
    }
    std::fprintf(stderr, "generate_input: no workload named %s\n", argv[1]);
    return 2;
}
