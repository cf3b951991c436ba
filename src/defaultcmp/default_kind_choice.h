// The one of defaultcmp's eight kinds that its flags choose, to a caller
// that takes the kind as a template argument: each kind is a run of its own,
// with its reads put into the pair loop, and the choice is made once, before.
#pragma once

#include "default_flags.h"
#include "default_kind.h"

// visit.template operator()<Kind>() for the kind that `flags` choose; the
// tolerances are set for it first.
template <class Visit, bool... Chosen>
decltype(auto) with_default_kind(const default_flags& flags, Visit&& visit)
{
    if constexpr (sizeof...(Chosen) == 3) {
        return visit.template operator()<default_kind<Chosen...>>();
    } else {
        constexpr int next = sizeof...(Chosen);
        const bool chosen = next == 0 ? flags.case_sensitive : next == 1 ? flags.space_change_sensitive : flags.floats;
        if (next == 0)
            float_tolerances::rule = flags.rule;
        return chosen ? with_default_kind<Visit, Chosen..., true>(flags, static_cast<Visit&&>(visit))
                      : with_default_kind<Visit, Chosen..., false>(flags, static_cast<Visit&&>(visit));
    }
}
