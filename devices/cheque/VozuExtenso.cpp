/*
 * Writes an amount out in words, in Portuguese, Spanish, English or with currency names given by
 * the caller. TVozuExtenso owns one language object and keeps the text of the last amount;
 * SetValor asks that object for a new text. The language object splits the amount into groups of
 * three digits, words each group from a table and adds the currency and the fraction. The format
 * and the leading-zero choice live in the language object, so choose the language first. Changing
 * a setting resets the amount, which must then be set again.
 */
#include "devices/cheque/VozuExtenso.h"

#include <cmath>
#include <cstdio>

#include "foundation/runtime/Exceptions.h"
#include "foundation/text/VozuUtilMath.h"

namespace vero::devices {

namespace {

// Offsets into the 43-word tables below. The tables share one order, so a word added or moved in
// one language shifts the meaning of these offsets for it.
constexpr int cUnidades = 0;   // 1-9
constexpr int cDezAte19 = 9;   // 10-19
constexpr int cDezenas = 19;   // 20-90
constexpr int cCem = 27;       // 100 alone
constexpr int cCentenas = 28;  // 100-199 .. 900
// Three scale words each for singular and plural, in the order billion, million, thousand, the
// same order as the groups in TraduzInteiros.
constexpr int cEscalaSing = 37;
constexpr int cEscalaPlur = 40;

using TTabela = std::array<const char*, 43>;

// "Mil" stands in both scale sets because it has no separate plural; dropping one would break the
// offsets.
constexpr TTabela cPalavrasPT = {
    "Um", "Dois", "Três", "Quatro", "Cinco", "Seis", "Sete", "Oito", "Nove",
    "Dez", "Onze", "Doze", "Treze", "Quatorze", "Quinze", "Dezesseis", "Dezessete", "Dezoito", "Dezenove",
    "Vinte", "Trinta", "Quarenta", "Cinquenta", "Sessenta", "Setenta", "Oitenta", "Noventa",
    "Cem",
    "Cento", "Duzentos", "Trezentos", "Quatrocentos", "Quinhentos", "Seiscentos", "Setecentos", "Oitocentos",
    "Novecentos",
    "Bilhão", "Milhão", "Mil",
    "Bilhões", "Milhões", "Mil"};

constexpr TTabela cPalavrasES = {
    "Uno", "Dos", "Tres", "Cuatro", "Cinco", "Seis", "Siete", "Ocho", "Nueve",
    "Diez", "Once", "Doce", "Trece", "Catorce", "Quince", "Dieciséis", "Diecisiete", "Dieciocho", "Diecinueve",
    "Veinte", "Treinta", "Cuarenta", "Cincuenta", "Sesenta", "Setenta", "Ochenta", "Noventa",
    "Cien",
    "Ciento", "Doscientos", "Trescientos", "Cuatrocientos", "Quinientos", "Seiscientos", "Setecientos",
    "Ochocientos", "Novecientos",
    "Mil Millones", "Millones", "Miles",
    "Mil Millones", "Millones", "Miles"};

constexpr TTabela cPalavrasEN = {
    "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine",
    "Ten", "Eleven", "Twelve", "Thirteen", "Fourteen", "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen",
    "Twenty", "Thirty", "Forty", "Fifty", "Sixty", "Seventy", "Eighty", "Ninety",
    "One hundred",
    "One hundred", "Two hundred", "Three hundred", "Four hundred", "Five hundred", "Six hundred",
    "Seven hundred", "Eight hundred", "Nine hundred",
    "Billion", "Million", "Thousand",
    "Billions", "Millions", "Thousands"};

void Carregar(TVozuExtensoIdiomaClass& AIdioma, const TTabela& ATabela) {
  for (size_t i = 0; i < ATabela.size(); ++i) AIdioma.Palavras[i] = ATabela[i];
}

void DefinirPalavras(TVozuExtensoIdiomaClass& AIdioma, const char* AMoeda, const char* AMoedas, const char* ACentavo,
                     const char* ACentavos) {
  AIdioma.Moeda = AMoeda;
  AIdioma.Moedas = AMoedas;
  AIdioma.Centavo = ACentavo;
  AIdioma.Centavos = ACentavos;
}

// Shared by the Portuguese and the custom language. It leaves the currency names alone, since the
// custom language takes them from the caller.
void CarregarPT(TVozuExtensoIdiomaClass& AIdioma) {
  AIdioma.PalavraZero = "Zero";
  AIdioma.PalavraE = "e";
  AIdioma.PalavraDe = "de";
  Carregar(AIdioma, cPalavrasPT);
}

}  // namespace

// The order matters: Inicializar clears the words that CarregarPalavras then fills in, and sets
// the format by which the currency names are chosen.
void TVozuExtensoIdiomaClass::Construir() {
  Inicializar();
  CarregarPalavras();
}

void TVozuExtensoIdiomaClass::Inicializar() {
  Formato = TVozuExtensoFormato::extPadrao;
  PalavraZero.clear();
  Moeda.clear();
  Moedas.clear();
  Centavo.clear();
  Centavos.clear();
  PalavraE.clear();
  PalavraDe.clear();
  ZeroAEsquerda = true;
}

// Picks the currency names for the current Formato. Changing Formato alone leaves the old names in
// place, so SetFormato calls this right after.
void TVozuExtensoIdiomaClass::DefinirMoeda() {
  switch (Formato) {
    case TVozuExtensoFormato::extPadrao: DefinirMoedaPadrao(); break;
    case TVozuExtensoFormato::extDolar: DefinirMoedaDolar(); break;
    case TVozuExtensoFormato::extQuilo: DefinirMoedaQuilo(); break;
  }
}

// Words a number from 0 to 999, joining the parts with PalavraE; 0 gives an empty text. In
// Portuguese 121 becomes "Cento e Vinte e Um", and exactly 100 takes "Cem" instead of "Cento".
std::string TVozuExtensoIdiomaClass::StringTresDigitos(int AValor) const {
  const int c = AValor / 100;
  const int d = (AValor / 10) % 10;
  int u = AValor % 10;
  std::string r;
  auto juntar = [&] {
    if (!r.empty()) r += " " + PalavraE + " ";
  };
  if (c > 0) r = (c == 1 && d == 0 && u == 0) ? Palavras[cCem] : Palavras[cCentenas + c - 1];
  if (d > 0) {
    juntar();
    // 10 to 19 are single words, so the unit is used up here: 115 takes the word at 9 + 5,
    // "Quinze", and u = 0 keeps "Cinco" from being added after it.
    if (d == 1) {
      r += Palavras[cDezAte19 + u];
      u = 0;
    } else {
      r += Palavras[cDezenas + d - 2];
    }
  }
  if (u > 0) {
    juntar();
    r += Palavras[cUnidades + u - 1];
  }
  return r;
}

// Expects at least 1, which TraduzValor ensures. The groups run from billions to units: 1234567
// gives 0, 1, 234 and 567, and empty groups are skipped.
std::string TVozuExtensoIdiomaClass::TraduzInteiros(int64_t AInteiros, bool ATemFracao) const {
  const int grupos[4] = {static_cast<int>(AInteiros / 1000000000 % 1000), static_cast<int>(AInteiros / 1000000 % 1000),
                         static_cast<int>(AInteiros / 1000 % 1000), static_cast<int>(AInteiros % 1000)};
  std::string r;
  for (int g = 0; g < 4; ++g) {
    if (grupos[g] == 0) continue;
    // The last group is joined with "e" only when no fraction follows, because TraduzValor puts an
    // "e" before the fraction: "Um Milhão, Duzentos Reais e Dez Centavos", but "Um Milhão e
    // Duzentos Reais".
    if (!r.empty()) r += (g == 3 && !ATemFracao) ? " " + PalavraE + " " : std::string(", ");
    r += StringTresDigitos(grupos[g]);
    // The group's own value decides singular or plural. For the millions g is 1, so 1 takes entry
    // 38, "Milhão", and 2 takes entry 41, "Milhões".
    if (g < 3) r += " " + Palavras[(grupos[g] == 1 ? cEscalaSing : cEscalaPlur) + g];
  }
  // Whole millions take "de" before the currency, as in "Dois Milhões de Reais". English leaves
  // PalavraDe empty and so skips it.
  if (AInteiros % 1000000 == 0 && !PalavraDe.empty()) r += " " + PalavraDe;
  if (!r.empty()) r += " " + (AInteiros == 1 ? Moeda : Moedas);
  return r;
}

// Takes up to three digits because the weight format counts thousandths: 250 becomes "Duzentos e
// Cinquenta Gramas".
std::string TVozuExtensoIdiomaClass::TraduzDecimais(int AValor) const {
  return StringTresDigitos(AValor) + " " + (AValor == 1 ? Centavo : Centavos);
}

std::string TVozuExtensoIdiomaClass::TraduzValor(double AValor) {
  // Four groups of three digits are the most that TraduzInteiros can word.
  if (AValor > 999999999999.99) throw vero::rtl::Exception("Valor acima do permitido");
  const bool quilo = Formato == TVozuExtensoFormato::extQuilo;
  const double v = vero::foundation::ArredondarABNT(AValor, quilo ? 3 : 2, 0.00001);
  const int64_t inteiros = static_cast<int64_t>(std::trunc(v));
  // nearbyint keeps the default rounding mode: halves go to the even neighbour.
  const int fracao = static_cast<int>(std::nearbyint((v - std::trunc(v)) * (quilo ? 1000 : 100)));
  std::string r;
  // For 0.50 the text is "Zero e Cinquenta Centavos", or just "Cinquenta Centavos" with
  // ZeroAEsquerda off. An amount of 0 then gives an empty text.
  if (inteiros >= 1)
    r = TraduzInteiros(inteiros, fracao >= 1);
  else if (ZeroAEsquerda)
    r = PalavraZero;
  if (fracao >= 1) {
    if (!r.empty()) r += " " + PalavraE + " ";
    r += TraduzDecimais(fracao);
  }
  return r;
}

// ---- Portuguese ----

void TVozuExtensoIdiomaPTBr::CarregarPalavras() {
  CarregarPT(*this);
  DefinirMoeda();
}
void TVozuExtensoIdiomaPTBr::DefinirMoedaPadrao() { DefinirPalavras(*this, "Real", "Reais", "Centavo", "Centavos"); }
void TVozuExtensoIdiomaPTBr::DefinirMoedaDolar() {
  DefinirPalavras(*this, "Dólar", "Dolares", "Centavo de Dólar", "Centavos de Dólar");
}
void TVozuExtensoIdiomaPTBr::DefinirMoedaQuilo() { DefinirPalavras(*this, "Quilo", "Quilos", "Grama", "Gramas"); }

std::string TVozuExtensoIdiomaPTBr::TraduzValor(double AValor) {
  std::string r = TVozuExtensoIdiomaClass::TraduzValor(AValor);
  if (Formato == TVozuExtensoFormato::extPadrao) {
    const double v = vero::foundation::ArredondarABNT(AValor, 2, 0.00001);
    const int64_t inteiros = static_cast<int64_t>(std::trunc(v));
    // In this range the text starts with "Um Mil", so replacing its first two characters gives
    // "Hum Mil". The amount is rounded as in the base class, so that both work from the same whole
    // part. The other formats keep "Um".
    if (inteiros >= 1000 && inteiros <= 1999) r = "Hum" + r.substr(2);
  }
  return r;
}

// ---- Spanish ----

void TVozuExtensoIdiomaES::CarregarPalavras() {
  PalavraZero = "Cero";
  PalavraE = "y";
  PalavraDe = "de";
  Carregar(*this, cPalavrasES);
  DefinirMoeda();
}
void TVozuExtensoIdiomaES::DefinirMoedaPadrao() { DefinirPalavras(*this, "Real", "Reales", "Centavo", "Centavos"); }
void TVozuExtensoIdiomaES::DefinirMoedaDolar() { DefinirPalavras(*this, "Dólar", "Dolares", "Centavo", "Centavos"); }
void TVozuExtensoIdiomaES::DefinirMoedaQuilo() { DefinirPalavras(*this, "Kilo", "Kilos", "Gramo", "Gramos"); }

// ---- English ----

void TVozuExtensoIdiomaEN::CarregarPalavras() {
  PalavraZero = "Zero";
  PalavraE = "and";
  PalavraDe.clear();
  Carregar(*this, cPalavrasEN);
  DefinirMoeda();
}
void TVozuExtensoIdiomaEN::DefinirMoedaPadrao() { DefinirPalavras(*this, "Real", "Reais", "Cent", "Cents"); }
void TVozuExtensoIdiomaEN::DefinirMoedaDolar() { DefinirPalavras(*this, "Dollar", "Dollars", "Cent", "Cents"); }
void TVozuExtensoIdiomaEN::DefinirMoedaQuilo() { DefinirPalavras(*this, "Kilo", "Kilos", "Gram", "Grams"); }

// ---- custom ----

void TVozuExtensoIdiomaCustom::CarregarPalavras() { CarregarPT(*this); }

// ---- component ----

TVozuExtenso::TVozuExtenso(vero::rtl::TComponent* AOwner)
    : vero::foundation::TVozuComponent(AOwner), fIdiomaObj(std::make_unique<TVozuExtensoIdiomaCustom>()) {}

TVozuExtenso::~TVozuExtenso() = default;

// Setting fRecalcular makes the next SetValor rebuild the text even if it brings the same amount
// as before.
void TVozuExtenso::ZerarValor() {
  fValor = 0;
  fRecalcular = true;
}

void TVozuExtenso::SetValor(double AValue) {
  // An unchanged amount keeps the text already built, unless a setting has changed since.
  if (AValue == fValor && !fRecalcular) return;
  fValor = AValue;
  fTexto = fIdiomaObj->TraduzValor(AValue);
  fRecalcular = false;
}

// The new object starts with its own format and leading-zero choice; those of the old one are not
// copied over.
void TVozuExtenso::SetIdioma(TVozuExtensoIdioma AValue) {
  if (AValue == fIdioma) return;
  switch (AValue) {
    case TVozuExtensoIdioma::idiCustom: fIdiomaObj = std::make_unique<TVozuExtensoIdiomaCustom>(); break;
    case TVozuExtensoIdioma::idiPortuguesBr: fIdiomaObj = std::make_unique<TVozuExtensoIdiomaPTBr>(); break;
    case TVozuExtensoIdioma::idiEspanhol: fIdiomaObj = std::make_unique<TVozuExtensoIdiomaES>(); break;
    case TVozuExtensoIdioma::idiIngles: fIdiomaObj = std::make_unique<TVozuExtensoIdiomaEN>(); break;
  }
  fIdioma = AValue;
  ZerarValor();
}

void TVozuExtenso::SetFormato(TVozuExtensoFormato AValue) {
  if (fIdiomaObj->Formato != AValue) {
    fIdiomaObj->Formato = AValue;
    fIdiomaObj->DefinirMoeda();
  }
  ZerarValor();
}

void TVozuExtenso::SetZeroAEsquerda(bool AValue) {
  fIdiomaObj->ZeroAEsquerda = AValue;
  ZerarValor();
}

// Returns a reference into the language object, so SetPalavra can both compare and write the word.
// It is valid only until fIdiomaObj is replaced.
std::string& TVozuExtenso::PalavraDoIdioma(TPalavra APalavra) {
  switch (APalavra) {
    case TPalavra::Moeda: return fIdiomaObj->Moeda;
    case TPalavra::Moedas: return fIdiomaObj->Moedas;
    case TPalavra::Centavo: return fIdiomaObj->Centavo;
    case TPalavra::Centavos: break;
  }
  return fIdiomaObj->Centavos;
}

// A word equal to the one in use changes nothing, so a built-in language stays selected. The first
// word that differs switches to the custom language.
void TVozuExtenso::SetPalavra(TPalavra APalavra, const std::string& AValue) {
  if (PalavraDoIdioma(APalavra) == AValue) return;
  if (fIdioma != TVozuExtensoIdioma::idiCustom) {
    fIdiomaObj = std::make_unique<TVozuExtensoIdiomaCustom>();
    fIdioma = TVozuExtensoIdioma::idiCustom;
  }
  // The getters below read fixed slots, so TPalavra must keep the order Moeda 0, Moedas 1, Centavo
  // 2, Centavos 3.
  fCustom[static_cast<size_t>(APalavra)] = AValue;
  // Looked up again because the language object may just have been replaced.
  PalavraDoIdioma(APalavra) = AValue;
  ZerarValor();
}

// Under idiCustom the caller's own word is returned; otherwise the language's word, which follows
// the format. The next three getters work alike.
std::string TVozuExtenso::StrMoeda() const {
  return fIdioma == TVozuExtensoIdioma::idiCustom ? fCustom[0] : fIdiomaObj->Moeda;
}
std::string TVozuExtenso::StrMoedas() const {
  return fIdioma == TVozuExtensoIdioma::idiCustom ? fCustom[1] : fIdiomaObj->Moedas;
}
std::string TVozuExtenso::StrCentavo() const {
  return fIdioma == TVozuExtensoIdioma::idiCustom ? fCustom[2] : fIdiomaObj->Centavo;
}
std::string TVozuExtenso::StrCentavos() const {
  return fIdioma == TVozuExtensoIdioma::idiCustom ? fCustom[3] : fIdiomaObj->Centavos;
}
void TVozuExtenso::SetStrMoeda(const std::string& AValue) { SetPalavra(TPalavra::Moeda, AValue); }
void TVozuExtenso::SetStrMoedas(const std::string& AValue) { SetPalavra(TPalavra::Moedas, AValue); }
void TVozuExtenso::SetStrCentavo(const std::string& AValue) { SetPalavra(TPalavra::Centavo, AValue); }
void TVozuExtenso::SetStrCentavos(const std::string& AValue) { SetPalavra(TPalavra::Centavos, AValue); }

}  // namespace vero::devices
