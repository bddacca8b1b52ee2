#pragma once
// Every answer the arrows gave in the game, by card, checked against the values as the cards lie now: in the
// devil's deal the row must agree with all of them at every moment, as in an ordinary game.
#include "cards/Kortti.h"
#include "game/PlayEvents.h"

#include <string>
#include <vector>

struct AnswersKept : play::Listener {
    struct Given {
        TKortti *left, *right;
        play::Answer answer;
    };
    std::vector<Given> given;

    void NewGame() override { given.clear(); }
    void Compared(TKortti* left, TKortti* right, play::Answer answer) override {
        given.push_back({left, right, answer});
    }
    // Empty when every answer holds.
    std::string Broken() const {
        for (const Given& g : given) {
            const int a = g.left->Arvo(), b = g.right->Arvo();
            const play::Answer now = a < b   ? play::Answer::LeftSmaller
                                     : a > b ? play::Answer::RightSmaller
                                             : play::Answer::Equal;
            if (now != g.answer)
                return "an answer about " + g.left->Name() + " and " + g.right->Name() + " no longer holds; ";
        }
        return {};
    }
};
