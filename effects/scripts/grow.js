// SPDX-License-Identifier: GPL-3.0-or-later
// From the centre LED to the whole cube and back: each frame lights the LEDs
// one step further from the centre (the faces' centres, the edges, the corners).
var settings = [];

function lit(x, y, z, t, n, s) {
    // On an even cube the centre is between LEDs: the nearest are 1.5 from it.
    var c = (s.size - 1) / 2, nearest = 3 * (c - Math.floor(c));
    var reach = bounce(t, 3 * c - nearest + 1);
    return Math.abs(x - c) + Math.abs(y - c) + Math.abs(z - c) - nearest <= reach;
}
