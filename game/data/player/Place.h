// The player's two buildings, and where a piece of furniture, a clerk or a task belongs.
#pragma once

enum class eFURNITURE_WHERE : int {
    Any = -1,  // in a query: every place
    Both = 0,  // of a thing: at home and in the salon alike
    Home = 1,
    Salon = 2,
    Garden = 3,  // this and the next are shop tabs only; no map is ever at them
    LifeItems = 4,
};

using Place = eFURNITURE_WHERE;
