// SPDX-License-Identifier: GPL-3.0-or-later
// The cube's edges, then its faces, in turn.
var settings = [];

function lit(x, y, z, t, n, s) {
    var edge = function (v) { return v === 0 || v === s.size - 1 ? 1 : 0; };
    var outer = edge(x) + edge(y) + edge(z);
    return t % 2 === 0 ? outer >= 2 : outer >= 1;
}
