#!/usr/bin/env python3
"""Draws Deck Gun's reports as one HTML page with its charts inside.

  deckgun_report.py playtest --csv playtest.csv [--label NAME] [--against other.csv --against-label NAME]
                    [--png win-rate.png] --out report.html
  deckgun_report.py funnel --csv funnel.csv --rewarded rewarded.csv [--title TEXT] --out report.html

The playtest page shows, per level and skill, the win rate, the median end health and the median
time to win; a second list (--against) is drawn beside the first, dashed; --png also writes the
win-rate chart as a picture (for a README). The funnel page shows a
player's levels started, won and lost by level and the rewarded videos by purpose. deckgun runs this
script itself after `deckgun playtest` and `deckgun report`.
"""
import argparse
import csv
import html
import io
import statistics
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
from matplotlib.ticker import MaxNLocator  # noqa: E402

# The same page for the same figures: no dates and no random ids in the pictures.
matplotlib.rcParams["svg.hashsalt"] = "deckgun"
matplotlib.rcParams["svg.fonttype"] = "none"

STYLE = """
body { font-family: sans-serif; margin: 2em; color: #1d2a36; background: #f7f9fb; }
h1 { font-size: 1.5em; } h2 { font-size: 1.15em; margin-top: 1.6em; }
figure { margin: 0.5em 0 1.5em 0; background: white; border: 1px solid #d5dde5; padding: 0.5em; display: inline-block; }
table { border-collapse: collapse; font-size: 0.85em; background: white; }
td, th { border: 1px solid #d5dde5; padding: 0.2em 0.6em; text-align: right; }
th { background: #e8eef3; }
"""


def png(figure, path):
    figure.savefig(path, format="png", dpi=110, bbox_inches="tight", metadata={"Software": None})


def svg(figure):
    out = io.StringIO()
    figure.savefig(out, format="svg", bbox_inches="tight", metadata={"Date": None})
    plt.close(figure)
    text = out.getvalue()
    return text[text.index("<svg"):]


def read_rows(path):
    with open(path, newline="") as f:
        return list(csv.DictReader(f))


def summarise(rows):
    """{(level, skill): (win rate, median end health, median seconds to win or None, runs)}"""
    groups = {}
    for row in rows:
        groups.setdefault((int(row["level"]), row["skill"]), []).append(row)
    table = {}
    for key, runs in groups.items():
        won = [r for r in runs if r["result"] == "won"]
        health = statistics.median(float(r["health"]) for r in runs)
        seconds = statistics.median(float(r["seconds"]) for r in won) if won else None
        table[key] = (len(won) / len(runs), health, seconds, len(runs))
    return table


def skills_of(table):
    return sorted({skill for (_, skill) in table}, key=float)


def line_chart(title, ylabel, series, ylim=None, picture=None):
    """series: list of (label, levels, values, dashed, colour index); a skill keeps its colour in both lists.
    picture: a PNG file to write the chart to as well"""
    figure, axes = plt.subplots(figsize=(9, 3.4))
    for label, levels, values, dashed, colour in series:
        axes.plot(levels, values, marker="o", markersize=3, linestyle="--" if dashed else "-",
                  color=f"C{colour % 10}", label=label)
    axes.set_title(title)
    axes.set_xlabel("level")
    axes.xaxis.set_major_locator(MaxNLocator(integer=True))
    axes.set_ylabel(ylabel)
    if ylim:
        axes.set_ylim(*ylim)
    axes.grid(alpha=0.3)
    # Below the axes: a curve that drops to the floor would run under a legend inside them.
    axes.legend(fontsize="small", ncol=4, loc="upper center", bbox_to_anchor=(0.5, -0.2))
    if picture:
        png(figure, picture)
    return svg(figure)


def playtest_page(args):
    lists = [(args.label, summarise(read_rows(args.csv)), False)]
    if args.against:
        lists.append((args.against_label, summarise(read_rows(args.against)), True))
    charts = []
    for title, ylabel, column, ylim, picture in (("Win rate", "share of runs won", 0, (-0.05, 1.05), args.png),
                                                 ("Median end health", "health", 1, (-5, 105), None),
                                                 ("Median time to win", "seconds", 2, None, None)):
        series = []
        for name, table, dashed in lists:
            for colour, skill in enumerate(skills_of(table)):
                levels = sorted(level for (level, s) in table if s == skill)
                values = [table[(level, skill)][column] for level in levels]
                values = [float("nan") if v is None else v for v in values]
                series.append((f"{name} skill {skill}", levels, values, dashed, colour))
        charts.append((title, line_chart(title, ylabel, series, ylim, picture)))

    body = [f"<h1>Playtest: {html.escape(' against '.join(name for name, _, _ in lists))}</h1>"]
    for title, picture in charts:
        body.append(f"<h2>{html.escape(title)}</h2><figure class=\"chart\">{picture}</figure>")
    for name, table, _ in lists:
        skills = skills_of(table)
        body.append(f"<h2>{html.escape(name)}: per level and skill</h2><table><tr><th>level</th>")
        body.append("".join(f"<th>win {s}</th><th>health {s}</th><th>seconds {s}</th>" for s in skills) + "</tr>")
        for level in sorted({level for (level, _) in table}):
            cells = []
            for s in skills:
                rate, health, seconds, _ = table.get((level, s), (0, 0, None, 0))
                cells.append(f"<td>{rate:.0%}</td><td>{health:.0f}</td><td>{'' if seconds is None else f'{seconds:.1f}'}</td>")
            body.append(f"<tr><td>{level}</td>{''.join(cells)}</tr>")
        body.append("</table>")
    return "\n".join(body)


def funnel_page(args):
    rows = read_rows(args.csv)
    levels = [int(r["level"]) for r in rows]
    started = [int(r["started"]) for r in rows]
    won = [int(r["won"]) for r in rows]
    lost = [int(r["lost"]) for r in rows]
    chances = [int(r["second_chances"]) for r in rows]
    figure, axes = plt.subplots(figsize=(9, 3.4))
    width = 0.27
    axes.bar([x - width for x in levels], started, width, label="started", color="C0")
    axes.bar(levels, won, width, label="won", color="C2")
    axes.bar([x + width for x in levels], lost, width, label="lost", color="C3")
    axes.plot(levels, chances, "k^", label="second chances")
    axes.set_title("Levels started, won and lost")
    axes.set_xlabel("level")
    axes.xaxis.set_major_locator(MaxNLocator(integer=True))
    axes.set_ylabel("times")
    axes.grid(alpha=0.3, axis="y")
    axes.legend(fontsize="small", ncol=4)
    funnel = svg(figure)

    rate = [w / s if s else float("nan") for w, s in zip(won, started)]
    win_chart = line_chart("Win rate", "share of starts won", [("player", levels, rate, False, 0)], (-0.05, 1.05))

    rewarded = read_rows(args.rewarded) if args.rewarded else []
    figure, axes = plt.subplots(figsize=(9, 3.0))
    names = [r["purpose"] for r in rewarded] or ["none"]
    counts = [int(r["count"]) for r in rewarded] or [0]
    axes.barh(names, counts, color="C4")
    axes.set_title("Advertisements by placement")
    axes.set_xlabel("shown")
    axes.grid(alpha=0.3, axis="x")
    ads = svg(figure)

    body = [f"<h1>{html.escape(args.title)}</h1>"]
    for title, picture in (("Funnel", funnel), ("Win rate", win_chart), ("Advertisements", ads)):
        body.append(f"<h2>{title}</h2><figure class=\"chart\">{picture}</figure>")
    body.append("<h2>By level</h2><table><tr><th>level</th><th>started</th><th>won</th><th>lost</th><th>second chances</th></tr>")
    for row in zip(levels, started, won, lost, chances):
        body.append("<tr>" + "".join(f"<td>{v}</td>" for v in row) + "</tr>")
    body.append("</table>")
    return "\n".join(body)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("mode", choices=["playtest", "funnel"])
    parser.add_argument("--csv", required=True)
    parser.add_argument("--label", default="levels")
    parser.add_argument("--against")
    parser.add_argument("--against-label", default="against")
    parser.add_argument("--rewarded")
    parser.add_argument("--title", default="Player report")
    parser.add_argument("--png")
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    body = playtest_page(args) if args.mode == "playtest" else funnel_page(args)
    with open(args.out, "w") as f:
        f.write(f"<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Deck Gun report</title>"
                f"<style>{STYLE}</style></head><body>\n{body}\n</body></html>\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
