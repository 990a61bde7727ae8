#!/usr/bin/env python3
"""Writes the meridian tables: five levels of eight meridians of thirty acupoints, and the five meridian skills.

    tools/tables/meridian_rows.py [res/config]

Costs and gains rise with the level, so that the first levels open quickly and the last take a long time.
"""
import json
import pathlib
import sys

LEVELS = ["一重", "二重", "三重", "四重", "五重"]
MERIDIANS = ["任脉", "督脉", "冲脉", "带脉", "阴维脉", "阳维脉", "阴跷脉", "阳跷脉"]
ACUPOINTS = (
    "会阴 曲骨 中极 关元 石门 气海 阴交 神阙 水分 下脘 建里 中脘 上脘 巨阙 鸠尾 中庭 膻中 玉堂 紫宫 华盖 璇玑 天突 "
    "廉泉 承浆 长强 腰俞 命门 悬枢 脊中 中枢 筋缩 至阳 灵台 神道 身柱 陶道 大椎 哑门 风府 脑户 强间 后顶 百会 前顶 "
    "囟会 上星 神庭 素髎 水沟 兑端 龈交 横骨 大赫 气穴 四满 中注 肓俞 商曲 石关 阴都 通谷 幽门"
).split()
NODES = 30
XIUWEI = 100010
# By level: attack, defence and HP given by a node, in turn.
NODE_ATTRS = [(101, 6), (102, 3), (104, 60)]
# The ratio attribute that a finished meridian adds: attack, defence, HP in turn.
MERIDIAN_ATTRS = [204, 205, 206]
SKILLS = [
    ("小周天", "攻击", 112006),
    ("大周天", "防御", 112006),
    ("归元诀", "气血", 112007),
    ("太虚诀", "暴击伤害", 112007),
    ("混元诀", "增伤", 112007),
]
SKILL_LAYERS = 10


def node_id(level, meridian, index):
    return (level * 100 + meridian) * 100 + index


def chain():
    for level in range(1, 6):
        for meridian in range(1, 9):
            for index in range(1, NODES + 1):
                yield level, meridian, index


def nodes():
    ids = [node_id(*place) for place in chain()]
    rows = []
    for at, (level, meridian, index) in enumerate(chain()):
        attr, step = NODE_ATTRS[(index - 1) % 3]
        row = {
            "nodeId": ids[at],
            "meridian": level * 100 + meridian,
            "acupoint": ACUPOINTS[(meridian * 7 + index - 1) % len(ACUPOINTS)],
            "consume": [XIUWEI, 10 * level * level + 4 * meridian + index],
            "addAttrs": [[attr, step * level]],
        }
        if at + 1 < len(ids):
            row["nextNode"] = ids[at + 1]
        if index % 10 == 0:
            row["soul"] = level
        if index == 1 and (level, meridian) != (1, 1):
            row["needLevel"] = 20 + (level - 1) * 16 + (meridian - 1) * 2
        rows.append(row)
    return rows


def meridians():
    rows = []
    for level in range(1, 6):
        for meridian in range(1, 9):
            row = {
                "id": level * 100 + meridian,
                "name": MERIDIANS[meridian - 1],
                "level": level,
                "nodes": [node_id(level, meridian, index) for index in range(1, NODES + 1)],
                "unlockAddAttrs": [[MERIDIAN_ATTRS[(meridian - 1) % 3], 50 * level]],
            }
            if meridian == 8:
                row["unlockSkill"] = level * 1000 + 1
            rows.append(row)
    return rows


def levels():
    return [{"id": level, "name": LEVELS[level - 1], "nodes": [level * 100 + m for m in range(1, 9)]}
            for level in range(1, 6)]


def skills():
    rows = []
    for position, (name, attr, goods) in enumerate(SKILLS, start=1):
        for layer in range(1, SKILL_LAYERS + 1):
            row = {
                "id": position * 1000 + layer,
                "name": name,
                "level": layer,
                "desc": f"战斗开始时，自身{attr}提升<font color=#3FA38A>{position * layer}%</font>，持续3回合。",
                "consume": [goods, 10 * position * layer],
            }
            if layer < SKILL_LAYERS:
                row["nextId"] = row["id"] + 1
            rows.append(row)
    return rows


def write(folder, table, rows):
    lines = ",\n".join(json.dumps(row, ensure_ascii=False) for row in rows)
    (folder / f"{table}.json").write_text(f"[\n{lines}\n]\n", encoding="utf-8")


def main():
    folder = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "res/config")
    write(folder, "meridian_node_conf", nodes())
    write(folder, "meridian_conf", meridians())
    write(folder, "meridian_LV", levels())
    write(folder, "meridian_skill", skills())


if __name__ == "__main__":
    main()
