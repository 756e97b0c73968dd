#pragma once
// The faces of the characters and of every job's soldiers: a head-and-shoulders bust in the units'
// pixel-art style, drawn at 64 x 64 and shown four times as large. Clothes, headgear, accent and hair
// colour come from the figure of the person's job (its Look), so the portrait and the unit on the map
// are the same person; the face itself (hair style, eyes, skin, brows, mouth, marks) comes from the
// person, so that no two named characters look alike. Variants of one character (齐格菲_黑化,
// 耶克撒_法皇) share the face of its first name.
#include <string>

#include "Figure.h"
#include "Paint.h"

namespace art {

struct Person {
    std::string name;  // the character's record ID, or the job for its soldiers
    bool female = false;
    bool genderless = false;  // a being without a gender (its face is not a human one)
    bool soldier = false;     // a job's soldier: a plain face of the job
};

constexpr int kFace = 64;           // the bust's pixels
constexpr int kPortraitSize = 256;  // the portrait picture (the bust four times as large)
constexpr int kIconSize = 64;       // unit and job icons

// The portrait: the bust on its backdrop, framed.
Image PortraitImage(const Look& look, const Person& p);
// The unit icon: the bust's head, twice as large, on the same backdrop.
Image FaceIcon(const Look& look, const Person& p);
// The job icon: the job's map figure, twice as large, on a backdrop.
Image JobIcon(const Look& look);
// What tells two faces apart (the traits the face is drawn from, with the job's look).
std::string FaceKey(const Look& look, const Person& p);

}  // namespace art
