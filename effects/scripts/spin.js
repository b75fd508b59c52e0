// SPDX-License-Identifier: GPL-3.0-or-later
// A plane through the centre turning about an axis, an eighth of a turn a frame.
var settings = [
    {name: "axis", kind: "choice", choices: ["z", "x", "y"], default: "z"},
    {name: "turn", kind: "choice", choices: ["clockwise", "counterclockwise"], default: "clockwise"}
];

// The plane holds the LEDs within half an LED of a line through the centre of
// the grid it is seen in, along the axis it turns about.
function lit(x, y, z, t, n, s) {
    var a = s.axis === "x" ? y : x;
    var b = s.axis === "z" ? y : z;
    var c = (s.size - 1) / 2;
    var angle = (s.turn === "clockwise" ? t : -t) * Math.PI / 4;
    return Math.abs((a - c) * Math.sin(angle) - (b - c) * Math.cos(angle)) <= 0.5 + 1e-9;
}
