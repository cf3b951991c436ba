// explaincmp as people and programs see it: for each kind, a table of file
// pairs with the exact plain text expected and the JSON expected (compared as
// parsed values), "{out}" and "{sol}" standing for the files' paths; and the
// runs that end in trouble.
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "run_checker.h"
#include "scratch_folder.h"

namespace {

struct explained_case {
    const char* name;
    std::string out_contents;
    std::string sol_contents;
    std::string expected_text;
    std::string expected_json;
    int expected_status;
};

std::string with_paths(std::string text, const std::map<std::string, std::string>& paths)
{
    for (const auto& [placeholder, path] : paths)
        for (std::size_t at; (at = text.find(placeholder)) != std::string::npos;)
            text.replace(at, placeholder.size(), path);
    return text;
}

void expect_explanations(const char* kind, const std::vector<explained_case>& cases)
{
    for (const explained_case& expected : cases) {
        SCOPED_TRACE(expected.name);
        const scratch_folder folder;
        const std::map<std::string, std::string> paths = {
            {"{out}", folder.write_file("out", expected.out_contents).string()},
            {"{sol}", folder.write_file("sol", expected.sol_contents).string()},
        };
        const checker_run text = run_checker(EXPLAINCMP_PATH, {kind, paths.at("{out}"), paths.at("{sol}")});
        EXPECT_EQ(text.standard_output, with_paths(expected.expected_text, paths));
        EXPECT_EQ(text.exit_status, expected.expected_status);
        EXPECT_EQ(text.standard_error, "");

        const checker_run json = run_checker(EXPLAINCMP_PATH, {kind, paths.at("{out}"), paths.at("{sol}"), "--json"});
        EXPECT_EQ(nlohmann::json::parse(json.standard_output),
                  nlohmann::json::parse(with_paths(expected.expected_json, paths)));
        EXPECT_EQ(json.exit_status, expected.expected_status);
        EXPECT_EQ(json.standard_error, "");
    }
}

TEST(Explaincmp, IntegersAsExactcmpReadsThem)
{
    expect_explanations("exact", {
        {"accepted, both files end", "1 2 3\n", "1\n2\n3\n",
         R"(exactcmp: Accepted at pair 4, after 3 matching pairs
{out}:2:1: end of file (offset 6)
{sol}:4:1: end of file (offset 6)
both files ended
)",
         R"({"checker": "exactcmp",
"verdict": "Accepted",
"matched": 3,
"pair": 4,
"out": {"read": "end", "line": 2, "column": 1, "offset": 6},
"sol": {"read": "end", "line": 4, "column": 1, "offset": 6},
"rule": "both files ended",
"notes": []})", 0},
        {"accepted at common text", "1 2 x 5", "1 2 y 9",
         R"(exactcmp: Accepted at pair 3, after 2 matching pairs
{out}:1:5: text that is not a value: "x" (1 byte at offset 4)
{sol}:1:5: text that is not a value: "y" (1 byte at offset 4)
both files met text that is not a value, so the rest of both files was not compared
)",
         R"({"checker": "exactcmp",
"verdict": "Accepted",
"matched": 2,
"pair": 3,
"out": {"read": "text", "line": 1, "column": 5, "offset": 4, "text": "x", "length": 1},
"sol": {"read": "text", "line": 1, "column": 5, "offset": 4, "text": "y", "length": 1},
"rule": "both files met text that is not a value, so the rest of both files was not compared",
"notes": []})", 0},
        {"values differ", "10 20 30\n", "10 20\n31\n",
         R"(exactcmp: Wrong answer at pair 3, after 2 matching pairs
{out}:1:7: value 30 from "30" (2 bytes at offset 6)
{sol}:2:1: value 31 from "31" (2 bytes at offset 6)
the values differ
)",
         R"({"checker": "exactcmp",
"verdict": "Wrong answer",
"matched": 2,
"pair": 3,
"out": {"read": "value", "line": 1, "column": 7, "offset": 6, "text": "30", "length": 2, "value": "30"},
"sol": {"read": "value", "line": 2, "column": 1, "offset": 6, "text": "31", "length": 2, "value": "31"},
"rule": "the values differ",
"notes": []})", 1},
        {"out has a value where sol ended", "1 2 3", "1 2",
         R"(exactcmp: Wrong answer at pair 3, after 2 matching pairs
{out}:1:5: value 3 from "3" (1 byte at offset 4)
{sol}:1:4: end of file (offset 3)
the out file has a value where the sol file has ended
note: the sol file, {sol}, has ended where the out file has a value: the expected output itself may be at fault
)",
         R"({"checker": "exactcmp",
"verdict": "Wrong answer",
"matched": 2,
"pair": 3,
"out": {"read": "value", "line": 1, "column": 5, "offset": 4, "text": "3", "length": 1, "value": "3"},
"sol": {"read": "end", "line": 1, "column": 4, "offset": 3},
"rule": "the out file has a value where the sol file has ended",
"notes": ["the sol file, {sol}, has ended where the out file has a value: the expected output itself may be at fault"]})", 1},
        {"text against end", "7.0", "7",
         R"(exactcmp: Wrong answer at pair 2, after 1 matching pair
{out}:1:2: text that is not a value: ".0" (2 bytes at offset 1)
{sol}:1:2: end of file (offset 1)
the out file has text that is not a value where the sol file has ended
)",
         R"({"checker": "exactcmp",
"verdict": "Wrong answer",
"matched": 1,
"pair": 2,
"out": {"read": "text", "line": 1, "column": 2, "offset": 1, "text": ".0", "length": 2},
"sol": {"read": "end", "line": 1, "column": 2, "offset": 1},
"rule": "the out file has text that is not a value where the sol file has ended",
"notes": []})", 1},
        {"sol holds text", "5 6\n", "5 six\n",
         R"(exactcmp: Wrong answer at pair 2, after 1 matching pair
{out}:1:3: value 6 from "6" (1 byte at offset 2)
{sol}:1:3: text that is not a value: "six" (3 bytes at offset 2)
the out file has a value where the sol file has text that is not a value
note: the sol file, {sol}, has text that is not a value where the out file has a value: the expected output itself may be at fault
)",
         R"({"checker": "exactcmp",
"verdict": "Wrong answer",
"matched": 1,
"pair": 2,
"out": {"read": "value", "line": 1, "column": 3, "offset": 2, "text": "6", "length": 1, "value": "6"},
"sol": {"read": "text", "line": 1, "column": 3, "offset": 2, "text": "six", "length": 3},
"rule": "the out file has a value where the sol file has text that is not a value",
"notes": ["the sol file, {sol}, has text that is not a value where the out file has a value: the expected output itself may be at fault"]})", 1},
        {"saturated", "99999999999999999999", "9223372036854775806",
         R"(exactcmp: Wrong answer at pair 1, after 0 matching pairs
{out}:1:1: value 9223372036854775807 from "99999999999999999999" (20 bytes at offset 0)
{sol}:1:1: value 9223372036854775806 from "9223372036854775806" (19 bytes at offset 0)
the values differ
note: the out value is beyond the 64-bit range: exactcmp holds it as 9223372036854775807, as it does every number beyond that limit
)",
         R"({"checker": "exactcmp",
"verdict": "Wrong answer",
"matched": 0,
"pair": 1,
"out": {"read": "value", "line": 1, "column": 1, "offset": 0, "text": "99999999999999999999", "length": 20, "value": "9223372036854775807"},
"sol": {"read": "value", "line": 1, "column": 1, "offset": 0, "text": "9223372036854775806", "length": 19, "value": "9223372036854775806"},
"rule": "the values differ",
"notes": ["the out value is beyond the 64-bit range: exactcmp holds it as 9223372036854775807, as it does every number beyond that limit"]})", 1},
        {"at the limit, not beyond", "00009223372036854775807", "-9223372036854775808",
         R"(exactcmp: Wrong answer at pair 1, after 0 matching pairs
{out}:1:1: value 9223372036854775807 from "00009223372036854775807" (23 bytes at offset 0)
{sol}:1:1: value -9223372036854775808 from "-9223372036854775808" (20 bytes at offset 0)
the values differ
)",
         R"({"checker": "exactcmp",
"verdict": "Wrong answer",
"matched": 0,
"pair": 1,
"out": {"read": "value", "line": 1, "column": 1, "offset": 0, "text": "00009223372036854775807", "length": 23, "value": "9223372036854775807"},
"sol": {"read": "value", "line": 1, "column": 1, "offset": 0, "text": "-9223372036854775808", "length": 20, "value": "-9223372036854775808"},
"rule": "the values differ",
"notes": []})", 1},
        {"lone sign", "- 5", "5",
         R"(exactcmp: Wrong answer at pair 1, after 0 matching pairs
{out}:1:1: text that is not a value: "-" (1 byte at offset 0)
{sol}:1:1: value 5 from "5" (1 byte at offset 0)
the out file has text that is not a value where the sol file has a value
note: the out file's read took "-", only the beginning of a number, and so gave no value
)",
         R"({"checker": "exactcmp",
"verdict": "Wrong answer",
"matched": 0,
"pair": 1,
"out": {"read": "text", "line": 1, "column": 1, "offset": 0, "text": "-", "length": 1},
"sol": {"read": "value", "line": 1, "column": 1, "offset": 0, "text": "5", "length": 1, "value": "5"},
"rule": "the out file has text that is not a value where the sol file has a value",
"notes": ["the out file's read took \"-\", only the beginning of a number, and so gave no value"]})", 1},
        {"long tokens", std::string(70, '0') + "42", std::string(70, '0') + "43",
         R"(exactcmp: Wrong answer at pair 1, after 0 matching pairs
{out}:1:1: value 42 from "0000000000000000000000000000000000000000000000000000000000000000"... (72 bytes at offset 0)
{sol}:1:1: value 43 from "0000000000000000000000000000000000000000000000000000000000000000"... (72 bytes at offset 0)
the values differ
both tokens begin with the same 71 bytes; from there, out has "2" and sol has "3"
)",
         R"({"checker": "exactcmp",
"verdict": "Wrong answer",
"matched": 0,
"pair": 1,
"out": {"read": "value", "line": 1, "column": 1, "offset": 0, "text": "0000000000000000000000000000000000000000000000000000000000000000", "length": 72, "text_after_common_beginning": "2", "value": "42"},
"sol": {"read": "value", "line": 1, "column": 1, "offset": 0, "text": "0000000000000000000000000000000000000000000000000000000000000000", "length": 72, "text_after_common_beginning": "3", "value": "43"},
"rule": "the values differ",
"common_beginning": 71,
"notes": []})", 1},
        {"bytes escaped", "\tab\x01""\xc3""\xa9""\\\"", "\n",
         R"(exactcmp: Wrong answer at pair 1, after 0 matching pairs
{out}:1:2: text that is not a value: "ab\x01\xc3\xa9\\\"" (7 bytes at offset 1)
{sol}:2:1: end of file (offset 1)
the out file has text that is not a value where the sol file has ended
)",
         R"({"checker": "exactcmp",
"verdict": "Wrong answer",
"matched": 0,
"pair": 1,
"out": {"read": "text", "line": 1, "column": 2, "offset": 1, "text": "ab\\x01\\xc3\\xa9\\\\\\\"", "length": 7},
"sol": {"read": "end", "line": 2, "column": 1, "offset": 1},
"rule": "the out file has text that is not a value where the sol file has ended",
"notes": []})", 1},
    });
}

TEST(Explaincmp, RealsAsNearcmpReadsThem)
{
    expect_explanations("near", {
        {"accepted, both files end", "1 2.0000005\n3", "1 2 3",
         R"(nearcmp: Accepted at pair 4, after 3 matching pairs
{out}:2:2: end of file (offset 13)
{sol}:1:6: end of file (offset 5)
both files ended
largest difference 5.00000000069889e-07, at pair 2 ({out}:1:3), 33.3% of the tolerance
)",
         R"({"checker": "nearcmp",
"verdict": "Accepted",
"matched": 3,
"pair": 4,
"out": {"read": "end", "line": 2, "column": 2, "offset": 13},
"sol": {"read": "end", "line": 1, "column": 6, "offset": 5},
"rule": "both files ended",
"largest_difference": {"difference": "5.00000000069889e-07", "share_of_tolerance": 0.333333333379926, "pair": 2, "line": 1, "column": 3},
"notes": []})", 0},
        {"accepted at common text", "0.5 x", "0.5 y",
         R"(nearcmp: Accepted at pair 2, after 1 matching pair
{out}:1:5: text that is not a value: "x" (1 byte at offset 4)
{sol}:1:5: text that is not a value: "y" (1 byte at offset 4)
both files met text that is not a value, so the rest of both files was not compared
largest difference 0, at pair 1 ({out}:1:1), 0% of the tolerance
)",
         R"({"checker": "nearcmp",
"verdict": "Accepted",
"matched": 1,
"pair": 2,
"out": {"read": "text", "line": 1, "column": 5, "offset": 4, "text": "x", "length": 1},
"sol": {"read": "text", "line": 1, "column": 5, "offset": 4, "text": "y", "length": 1},
"rule": "both files met text that is not a value, so the rest of both files was not compared",
"largest_difference": {"difference": "0", "share_of_tolerance": 0.0, "pair": 1, "line": 1, "column": 1},
"notes": []})", 0},
        {"both empty", "", "",
         R"(nearcmp: Accepted at pair 1, after 0 matching pairs
{out}:1:1: end of file (offset 0)
{sol}:1:1: end of file (offset 0)
both files ended
)",
         R"({"checker": "nearcmp",
"verdict": "Accepted",
"matched": 0,
"pair": 1,
"out": {"read": "end", "line": 1, "column": 1, "offset": 0},
"sol": {"read": "end", "line": 1, "column": 1, "offset": 0},
"rule": "both files ended",
"notes": []})", 0},
        {"difference beyond the tolerance", "100", "100.000002",
         R"(nearcmp: Wrong answer at pair 1, after 0 matching pairs
{out}:1:1: value 100 from "100" (3 bytes at offset 0)
{sol}:1:1: value 100.000002 from "100.000002" (10 bytes at offset 0)
the difference 1.9999999949504854e-06 exceeds the tolerance 1.5e-06 by 4.999999949504854e-07
relative difference 1.9999999549504866e-08 (for information only: the rule is absolute)
)",
         R"({"checker": "nearcmp",
"verdict": "Wrong answer",
"matched": 0,
"pair": 1,
"out": {"read": "value", "line": 1, "column": 1, "offset": 0, "text": "100", "length": 3, "value": "100"},
"sol": {"read": "value", "line": 1, "column": 1, "offset": 0, "text": "100.000002", "length": 10, "value": "100.000002"},
"rule": "the difference 1.9999999949504854e-06 exceeds the tolerance 1.5e-06 by 4.999999949504854e-07",
"difference": "1.9999999949504854e-06",
"tolerance": "1.5e-06",
"exceeded_by": "4.999999949504854e-07",
"relative_difference": "1.9999999549504866e-08",
"notes": []})", 1},
        {"difference of exactly the tolerance", "0.0000015", "0",
         R"(nearcmp: Accepted at pair 2, after 1 matching pair
{out}:1:10: end of file (offset 9)
{sol}:1:2: end of file (offset 1)
both files ended
largest difference 1.5e-06, at pair 1 ({out}:1:1), 100% of the tolerance
note: the largest difference, at pair 1, lies within one step between doubles of the tolerance: the verdict hangs on the last bit of the values
)",
         R"({"checker": "nearcmp",
"verdict": "Accepted",
"matched": 1,
"pair": 2,
"out": {"read": "end", "line": 1, "column": 10, "offset": 9},
"sol": {"read": "end", "line": 1, "column": 2, "offset": 1},
"rule": "both files ended",
"largest_difference": {"difference": "1.5e-06", "share_of_tolerance": 1.0, "pair": 1, "line": 1, "column": 1},
"notes": ["the largest difference, at pair 1, lies within one step between doubles of the tolerance: the verdict hangs on the last bit of the values"]})", 0},
        {"NaN", "nan", "7",
         R"(nearcmp: Wrong answer at pair 1, after 0 matching pairs
{out}:1:1: value nan from "nan" (3 bytes at offset 0)
{sol}:1:1: value 7 from "7" (1 byte at offset 0)
a NaN matches only a NaN
note: the out value is a NaN, which matches only a NaN
)",
         R"({"checker": "nearcmp",
"verdict": "Wrong answer",
"matched": 0,
"pair": 1,
"out": {"read": "value", "line": 1, "column": 1, "offset": 0, "text": "nan", "length": 3, "value": "nan"},
"sol": {"read": "value", "line": 1, "column": 1, "offset": 0, "text": "7", "length": 1, "value": "7"},
"rule": "a NaN matches only a NaN",
"difference": "nan",
"tolerance": "1.5e-06",
"notes": ["the out value is a NaN, which matches only a NaN"]})", 1},
        {"infinities", "inf", "-inf",
         R"(nearcmp: Wrong answer at pair 1, after 0 matching pairs
{out}:1:1: value inf from "inf" (3 bytes at offset 0)
{sol}:1:1: value -inf from "-inf" (4 bytes at offset 0)
an infinity matches only the infinity of the same sign
note: the out value is an infinity, which matches only the infinity of the same sign
note: the sol value is an infinity, which matches only the infinity of the same sign
)",
         R"({"checker": "nearcmp",
"verdict": "Wrong answer",
"matched": 0,
"pair": 1,
"out": {"read": "value", "line": 1, "column": 1, "offset": 0, "text": "inf", "length": 3, "value": "inf"},
"sol": {"read": "value", "line": 1, "column": 1, "offset": 0, "text": "-inf", "length": 4, "value": "-inf"},
"rule": "an infinity matches only the infinity of the same sign",
"difference": "inf",
"tolerance": "1.5e-06",
"exceeded_by": "inf",
"notes": ["the out value is an infinity, which matches only the infinity of the same sign", "the sol value is an infinity, which matches only the infinity of the same sign"]})", 1},
        {"hexadecimal", "0x1.8p1", "3.5",
         R"(nearcmp: Wrong answer at pair 1, after 0 matching pairs
{out}:1:1: value 3 from "0x1.8p1" (7 bytes at offset 0)
{sol}:1:1: value 3.5 from "3.5" (3 bytes at offset 0)
the difference 0.5 exceeds the tolerance 1.5e-06 by 0.4999985
relative difference 0.14285714285714285 (for information only: the rule is absolute)
note: the out value is written in hexadecimal floating form
)",
         R"({"checker": "nearcmp",
"verdict": "Wrong answer",
"matched": 0,
"pair": 1,
"out": {"read": "value", "line": 1, "column": 1, "offset": 0, "text": "0x1.8p1", "length": 7, "value": "3"},
"sol": {"read": "value", "line": 1, "column": 1, "offset": 0, "text": "3.5", "length": 3, "value": "3.5"},
"rule": "the difference 0.5 exceeds the tolerance 1.5e-06 by 0.4999985",
"difference": "0.5",
"tolerance": "1.5e-06",
"exceeded_by": "0.4999985",
"relative_difference": "0.14285714285714285",
"notes": ["the out value is written in hexadecimal floating form"]})", 1},
        {"beginning of a number", "1e 5", "1 5",
         R"(nearcmp: Wrong answer at pair 1, after 0 matching pairs
{out}:1:1: text that is not a value: "1e" (2 bytes at offset 0)
{sol}:1:1: value 1 from "1" (1 byte at offset 0)
the out file has text that is not a value where the sol file has a value
note: the out file's read took "1e", only the beginning of a number, and so gave no value
)",
         R"({"checker": "nearcmp",
"verdict": "Wrong answer",
"matched": 0,
"pair": 1,
"out": {"read": "text", "line": 1, "column": 1, "offset": 0, "text": "1e", "length": 2},
"sol": {"read": "value", "line": 1, "column": 1, "offset": 0, "text": "1", "length": 1, "value": "1"},
"rule": "the out file has text that is not a value where the sol file has a value",
"notes": ["the out file's read took \"1e\", only the beginning of a number, and so gave no value"]})", 1},
        {"2^33", "8589934592.000002", "8589934592",
         R"(nearcmp: Wrong answer at pair 1, after 0 matching pairs
{out}:1:1: value 8589934592.000002 from "8589934592.000002" (17 bytes at offset 0)
{sol}:1:1: value 8589934592 from "8589934592" (10 bytes at offset 0)
the difference 1.9073486328125e-06 exceeds the tolerance 1.5e-06 by 4.0734863281249996e-07
relative difference 2.2204460492503126e-16 (for information only: the rule is absolute)
note: a value's magnitude is 2^33 or more, where one step between doubles exceeds the tolerance: matching is in effect exact
note: the difference lies within one step between doubles of the tolerance: the verdict hangs on the last bit of the values
)",
         R"({"checker": "nearcmp",
"verdict": "Wrong answer",
"matched": 0,
"pair": 1,
"out": {"read": "value", "line": 1, "column": 1, "offset": 0, "text": "8589934592.000002", "length": 17, "value": "8589934592.000002"},
"sol": {"read": "value", "line": 1, "column": 1, "offset": 0, "text": "8589934592", "length": 10, "value": "8589934592"},
"rule": "the difference 1.9073486328125e-06 exceeds the tolerance 1.5e-06 by 4.0734863281249996e-07",
"difference": "1.9073486328125e-06",
"tolerance": "1.5e-06",
"exceeded_by": "4.0734863281249996e-07",
"relative_difference": "2.2204460492503126e-16",
"notes": ["a value's magnitude is 2^33 or more, where one step between doubles exceeds the tolerance: matching is in effect exact", "the difference lies within one step between doubles of the tolerance: the verdict hangs on the last bit of the values"]})", 1},
        {"2^33 at the largest difference", "8589934592 0\n", "8589934592.0000005 0\n",
         R"(nearcmp: Accepted at pair 3, after 2 matching pairs
{out}:2:1: end of file (offset 13)
{sol}:2:1: end of file (offset 21)
both files ended
largest difference 0, at pair 1 ({out}:1:1), 0% of the tolerance
note: a value's magnitude is 2^33 or more, where one step between doubles exceeds the tolerance: matching is in effect exact
note: the largest difference, at pair 1, lies within one step between doubles of the tolerance: the verdict hangs on the last bit of the values
)",
         R"({"checker": "nearcmp",
"verdict": "Accepted",
"matched": 2,
"pair": 3,
"out": {"read": "end", "line": 2, "column": 1, "offset": 13},
"sol": {"read": "end", "line": 2, "column": 1, "offset": 21},
"rule": "both files ended",
"largest_difference": {"difference": "0", "share_of_tolerance": 0.0, "pair": 1, "line": 1, "column": 1},
"notes": ["a value's magnitude is 2^33 or more, where one step between doubles exceeds the tolerance: matching is in effect exact", "the largest difference, at pair 1, lies within one step between doubles of the tolerance: the verdict hangs on the last bit of the values"]})", 0},
        {"sol ends first", "1 2", "1",
         R"(nearcmp: Wrong answer at pair 2, after 1 matching pair
{out}:1:3: value 2 from "2" (1 byte at offset 2)
{sol}:1:2: end of file (offset 1)
the out file has a value where the sol file has ended
largest difference 0, at pair 1 ({out}:1:1), 0% of the tolerance
note: the sol file, {sol}, has ended where the out file has a value: the expected output itself may be at fault
)",
         R"({"checker": "nearcmp",
"verdict": "Wrong answer",
"matched": 1,
"pair": 2,
"out": {"read": "value", "line": 1, "column": 3, "offset": 2, "text": "2", "length": 1, "value": "2"},
"sol": {"read": "end", "line": 1, "column": 2, "offset": 1},
"rule": "the out file has a value where the sol file has ended",
"largest_difference": {"difference": "0", "share_of_tolerance": 0.0, "pair": 1, "line": 1, "column": 1},
"notes": ["the sol file, {sol}, has ended where the out file has a value: the expected output itself may be at fault"]})", 1},
    });
}

// A file that does not open is named on standard error with the reason, and
// the verdict that the checker would give still goes to standard output.
TEST(Explaincmp, FilesThatDoNotOpen)
{
    const scratch_folder folder;
    const std::string present = folder.write_file("present", "1").string();
    const std::string missing = (folder.path() / "missing").string();
    const std::string missing_error = "explaincmp: " + missing + ": No such file or directory\n";
    const struct {
        std::vector<std::string> arguments;
        std::string expected_output;
        std::string expected_error;
    } cases[] = {
        {{"exact", missing, present}, "exactcmp: Cannot open out file\n", missing_error},
        {{"near", present, missing}, "nearcmp: Cannot open sol file\n", missing_error},
        {{"near", missing, missing}, "nearcmp: Cannot open out file\n", missing_error + missing_error},
    };
    for (const auto& [arguments, expected_output, expected_error] : cases) {
        SCOPED_TRACE(arguments[0] + " " + arguments[1] + " " + arguments[2]);
        const checker_run run = run_checker(EXPLAINCMP_PATH, arguments);
        EXPECT_EQ(run.standard_output, expected_output);
        EXPECT_EQ(run.standard_error, expected_error);
        EXPECT_EQ(run.exit_status, 2);
    }
    // A path's bytes are shown escaped, there as everywhere.
    const std::string odd = (folder.path() / "odd\x01name").string();
    const checker_run escaped = run_checker(EXPLAINCMP_PATH, {"exact", present, odd});
    EXPECT_EQ(escaped.standard_error, "explaincmp: " + folder.path().string() + "/odd\\x01name: No such file or directory\n");

    const checker_run json = run_checker(EXPLAINCMP_PATH, {"exact", present, missing, "--json"});
    EXPECT_EQ(nlohmann::json::parse(json.standard_output),
              (nlohmann::json{{"checker", "exactcmp"}, {"verdict", "Cannot open sol file"},
                              {"error", missing + ": No such file or directory"}}));
    EXPECT_EQ(json.standard_error, missing_error);
    EXPECT_EQ(json.exit_status, 2);
}

TEST(Explaincmp, CommandLinesItDoesNotTake)
{
    const scratch_folder folder;
    const std::string file = folder.write_file("file", "1").string();
    const std::vector<std::string> command_lines[] = {
        {},
        {"exact"},
        {"exact", file},
        {"fuzzy", file, file},
        {"Exact", file, file},
        {"exact", file, file, "--xml"},
        {"near", file, file, "--json", "--json"},
    };
    const std::string usage = "usage: explaincmp exact|near OUT_FILE SOL_FILE [--json]";
    for (const std::vector<std::string>& arguments : command_lines) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        const checker_run run = run_checker(EXPLAINCMP_PATH, arguments);
        // Asked for JSON, it answers in JSON even so.
        if (std::find(arguments.begin(), arguments.end(), "--json") != arguments.end())
            EXPECT_EQ(nlohmann::json::parse(run.standard_output), (nlohmann::json{{"error", usage}}));
        else
            EXPECT_EQ(run.standard_output, "");
        EXPECT_EQ(run.standard_error, usage + "\n");
        EXPECT_EQ(run.exit_status, 2);
    }
}

}  // namespace
