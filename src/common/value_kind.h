// What a checker plugs into the comparison run: a value type, a reader for one
// value and a rule for when two values match.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstdio>

// Results of read_value.
#include "read_results.h"
#include "stream_reader.h"

// A kind whose value may be held only in part, such as a token longer than
// what a reader's buffer holds, matches two values with both readers in
// hand: values_match(out, sol, out_reader, sol_reader) reads on past the
// parts held, both readers in step, to the end of both values or to their
// first difference. Memory then never grows with a value.
template <class Kind, class Stream = stream_reader>
concept matches_in_lockstep = requires(Stream& in, const typename Kind::value_type& value) {
    { Kind::values_match(value, value, in, in) } -> std::same_as<bool>;
};

// A kind whose matches depend on the pairs before them, as a case's header
// must carry the number after the one before (testcasecmp), keeps what it
// needs in a state of its own, Kind::run_state, one a run, which the run
// makes and hands to every match: values_match(out, sol, out_reader,
// sol_reader, state) moves it on past a pair that matches. Where both files
// read alike, a value read there is matched with itself by
// matches_itself_in_order(value, state), which moves it on too, or is left
// to the pair loop; and a stretch is passed whole only where
// all_match_in_order(begin, end, state) says that every read there gives a
// value that does, which moves it past them all.
template <class Kind, class Stream = stream_reader>
concept matches_in_order = requires(Stream& in, const typename Kind::value_type& value,
                                    typename Kind::run_state& state, const char* begin) {
    { Kind::values_match(value, value, in, in, state) } -> std::same_as<bool>;
    { Kind::matches_itself_in_order(value, state) } -> std::same_as<bool>;
    { Kind::all_match_in_order(begin, begin, state) } -> std::same_as<bool>;
    { Kind::values_in_alike(begin, std::ptrdiff_t{}) } -> std::convertible_to<std::uint64_t>;
};

// The state that a run keeps for Kind: its own where it matches in order,
// and none for any other.
struct no_run_state {};
template <class Kind>
struct run_state_of {
    using type = no_run_state;
};
template <class Kind>
    requires requires { typename Kind::run_state; }
struct run_state_of<Kind> {
    using type = typename Kind::run_state;
};

// The checkers read through a stream_reader; a kind may read another stream
// type, such as a plain FILE*, by naming it as Stream. Every stored value must
// match itself, unless the kind says which do not (see matches_itself below):
// where both files read alike, the run takes it that it does.
template <class Kind, class Stream = stream_reader>
concept value_kind = requires(Stream& in, typename Kind::value_type& place,
                              const typename Kind::value_type& value) {
    { Kind::read_value(in, place) } -> std::same_as<int>;
} && (matches_in_lockstep<Kind, Stream> || matches_in_order<Kind, Stream> ||
      requires(const typename Kind::value_type& value) {
          { Kind::values_match(value, value) } -> std::same_as<bool>;
      });

// A kind whose read does work that only the value needs may also skip a
// value: skip_value(in) gives what read_value gives and consumes the same
// bytes, and stores nothing. Where both files read alike and nobody watches
// the values, the run reads with it.
template <class Kind, class Stream = stream_reader>
concept skips_values = requires(Stream& in) {
    { Kind::skip_value(in) } -> std::same_as<int>;
};

// A kind where not every value matches itself (a yes/no answer that is
// neither) tells which do: matches_itself(value). Where both files read
// alike, a value that does not is left to the pair loop to compare.
template <class Kind>
concept tells_self_matches = requires(const typename Kind::value_type& value) {
    { Kind::matches_itself(value) } -> std::same_as<bool>;
};

// A kind, that one or one where some reads give no value, may also tell of a
// whole stretch that reads alike, which ends at a token's end, that every
// read there gives a value that matches itself: all_match_themselves(begin,
// end), and how many such reads it holds: values_in_alike(begin, length).
// Where nobody watches, the run passes a stretch of which it says so whole,
// and reads any other value by value.
template <class Kind>
concept tells_self_matches_of_stretches = requires(const char* begin) {
    { Kind::all_match_themselves(begin, begin) } -> std::same_as<bool>;
    { Kind::values_in_alike(begin, std::ptrdiff_t{}) } -> std::convertible_to<std::uint64_t>;
};

// A kind where not every value matches itself, but every read gives a whole
// token, says so: reads_whole_tokens. Where every read gave a value, its
// values are then the tokens, whatever they hold, which a count of them by
// their bytes alone may take (values_in_alike, without all_match_themselves).
template <class Kind>
concept reads_whole_tokens = Kind::reads_whole_tokens;

// A kind where every read that starts inside a stretch that reads alike gives
// a value that matches itself (any token is a value) says so; where nobody
// watches the values, the run passes such a stretch whole, without reading it
// value by value.
template <class Kind>
concept passes_alike_stretches = Kind::every_read_alike_matches;

// A kind whose values hold white space as any other byte (lines, bytes) says
// so: its value is every byte that its read took, from the first.
template <class Kind>
concept reads_white_space_as_bytes = Kind::reads_white_space_as_bytes;

// A kind whose values do not end at a token's end (lines, bytes) says where a
// stretch that reads alike ends: alike_stretch_end(stretch, same) gives the
// offset, at most `same`, of the bytes from `stretch` that the same bytes in
// both buffers leave every read inside to give alike on both sides. Where a
// kind does not say, the stretch ends at a token's end (identical_stretch.h).
template <class Kind>
concept ends_own_stretches = requires(const char* stretch, std::ptrdiff_t same) {
    { Kind::alike_stretch_end(stretch, same) } -> std::same_as<std::ptrdiff_t>;
};

// A kind whose read gives a value where the file holds only white space to
// its end, as textcmp's blank lines, tells whether such a value stands for
// the end: stands_for_end(value, in) reads on from the value to the end of
// the file, or to the first byte that tells it does not. Where one file ends
// and the other's read gives a value, the run asks it before it rejects.
template <class Kind, class Stream = stream_reader>
concept values_may_stand_for_end = requires(const typename Kind::value_type& value, Stream& in) {
    { Kind::stands_for_end(value, in) } -> std::same_as<bool>;
};

// A kind may also read and match many pairs at a time, for a run where nobody
// hears of a read or a match (run_observer.h): match_pairs(out, sol, most)
// reads up to `most` pairs, each of which matches, and gives how many. It
// stops where it likes, at the latest before a pair that does not match, and
// leaves both readers where a read of the next pair begins, so that the run
// reads on as if every pair before had been read by read_value.
template <class Kind, class Stream = stream_reader>
concept matches_pairs_at_once = requires(Stream& in, int most) {
    { Kind::match_pairs(in, in, most) } -> std::same_as<int>;
};
