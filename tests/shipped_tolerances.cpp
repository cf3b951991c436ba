#include "shipped_tolerances.h"

#include <gtest/gtest.h>

namespace {

// Each name that a comma separates.
std::set<std::string, std::less<>> names_in(std::string_view list)
{
    std::set<std::string, std::less<>> names;
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        names.emplace(list.substr(0, comma));
        list.remove_prefix(comma == std::string_view::npos ? list.size() : comma + 1);
    }
    return names;
}

bool take_prefix(std::string_view& text, std::string_view prefix)
{
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

}  // namespace

bool built_as_shipped(std::string_view kind)
{
    // The kinds' words and names: [sorted]rel[cmp]N, mixed[case][cmp]N.
    take_prefix(kind, "sorted");
    if (!take_prefix(kind, "rel") && !take_prefix(kind, "mixedcase") && !take_prefix(kind, "mixed"))
        return true;
    take_prefix(kind, "cmp");
    const std::string checker = "relcmp" + std::string(kind);
    return !names_in(SHIPPED_RELATIVE_CHECKERS).contains(checker) ||
           names_in(RELATIVE_CHECKERS_BUILT_AS_SHIPPED).contains(checker);
}

void skip_rows_left_out(const std::set<std::string>& kinds)
{
    if (kinds.empty())
        return;
    std::string named;
    for (const std::string& kind : kinds)
        named += (named.empty() ? "" : ", ") + kind;
    GTEST_SKIP() << "rows of " << named
                 << " left out: CHECKERS_RELATIVE_CHECKERS does not build them with the tolerances they ship with";
}
