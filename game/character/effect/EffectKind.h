// The rewards that the effect layer can show.
#pragma once

enum class EffectKind {
    Gold = 0,
    Exp = 1,
    FurnitureMaterial = 2,
    CatMaterial = 3,
    Viral = 5,  // popularity for a friend
    GoldPocket = 7,
    BeautyMaterial = 9,
    Popularity = 11,
    Cash = 12,
    GoldKey = 14,
    Heart = 15,
    FirstQuiz = 16,
    LastQuiz = 20,
    WorkExp = 21,
    EventStar = 22,
};

constexpr bool isQuiz(EffectKind kind) { return kind >= EffectKind::FirstQuiz && kind <= EffectKind::LastQuiz; }

// The five quiz types are numbered from here.
inline constexpr int kFirstQuizType = 15;

// Any other type is shown as a heart.
constexpr EffectKind kindOfQuizType(int type) {
    const auto kind = static_cast<EffectKind>(static_cast<int>(EffectKind::FirstQuiz) + type - kFirstQuizType);
    return isQuiz(kind) ? kind : EffectKind::Heart;
}

constexpr int quizTypeOf(EffectKind kind) {
    return kFirstQuizType + static_cast<int>(kind) - static_cast<int>(EffectKind::FirstQuiz);
}

enum class StarGrade { Silver = 1, Gold };

// One reward on its way from the map to its counter.
struct EffectReward {
    EffectKind kind = EffectKind::Gold;
    int amount = 0;  // for a material, its id
    bool countsForQuest = false;
    bool shortLife = false;  // a gold key that collects itself and has been granted already
    StarGrade grade = StarGrade::Silver;
};

// Why a piece of furniture cannot stand where it is.
enum class eEFFECT { Unable, Home, Company, Garden, CatHome, CatCompany };
