// The testcase checkers' kinds: answers as `Case #i:` blocks
// (case_block_kind.h), each block's values tokencmp's, exactcmp's or a
// relative checker's.
#pragma once

#include "case_block_kind.h"
#include "exactcmp/integer_kind.h"
#include "relcmp/relative_kind.h"
#include "tokencmp/token_kind.h"

using testcase_token_kind = case_block_kind<token_kind>;
using testcase_integer_kind = case_block_kind<integer_kind>;
template <tolerances Rule>
using testcase_relative_kind = case_block_kind<relative_kind<Rule>>;
