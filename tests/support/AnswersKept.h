#pragma once
// Every answer the arrows gave in the game, by card, checked against the values as the cards lie now: in the
// devil's deal the row must agree with all of them at every moment, as in an ordinary game.
#include "game/Game.h"

#include <string>
#include <vector>

struct AnswersKept : play::Listener {
    struct Given {
        play::CardId left, right;
        play::Answer answer;
    };
    const play::Dealer* dealer = nullptr; // reads the faces as they lie now
    std::vector<Given> given;

    void NewGame() override { given.clear(); }
    void Compared(play::CardId left, play::CardId right, play::Answer answer) override {
        given.push_back({left, right, answer});
    }
    // Empty when every answer holds.
    std::string Broken() const {
        for (const Given& g : given) {
            const int a = dealer->TrueFace(g.left).value, b = dealer->TrueFace(g.right).value;
            const play::Answer now = a < b   ? play::Answer::LeftSmaller
                                     : a > b ? play::Answer::RightSmaller
                                             : play::Answer::Equal;
            if (now != g.answer)
                return "an answer about cards " + std::to_string(g.left) + " and " + std::to_string(g.right) +
                       " no longer holds; ";
        }
        return {};
    }
};
