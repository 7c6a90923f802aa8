// Command sets, names, unsupported tags and tag bytes of every maker's
// dialect, against their tables.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "devices/posprinter/VozuPosPrinter.h"
#include "devices/tests/posprinter/DialectTables.h"
#include "devices/tests/posprinter/TestBytes.h"

namespace vero::devices {
namespace {

using test::H;
using test::Hex;
using M = TVozuPosPrinterModelo;

// One row per maker's dialect. A row holds just the differences from its base, so a command left
// out of Mudancas is expected to equal the base, and one wrongly inherited or forgotten by the
// dialect shows up as a mismatch.
struct TDialetoEsperado {
  M Modelo;
  const char* Nome;
  bool BaseEpson;  // the changes apply to the Epson set, else to the empty base
  // Field name and bytes, in the notation that H reads. Empty bytes are a real change: the dialect
  // has to clear a command that the Epson set would otherwise give it, as EscCustomPos does with
  // Bipe.
  std::vector<test::TMudancaCmd> Mudancas;
  // Has to be the complete list, without repeats, because the test compares the count as well as
  // looking up each tag.
  std::vector<const char*> TagsNaoSuportadas;
  // Column ratio of the condensed font. The expanded ratio is 2.0 for each row, so the test holds
  // it as a constant.
  double Condensada;
};

// Page-mode tags, shared by the two rows that clear the three ModoPagina commands. These ten join
// the two own tags of EscCustomPos for an expected count of 12, and the three of EscZJiang for 13.
const char* kMp[] = {"<mp>", "</mp>", "</mp_imprimir>", "<mp_direcao>", "<mp_esquerda>", "<mp_topo>",
                     "<mp_largura>", "<mp_altura>", "<mp_espaco>", "</mp_configurar>"};

// Takes a by value, so the append works on a private copy and b stays as it was.
std::vector<const char*> Com(std::vector<const char*> a, const std::vector<const char*>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Used by the EscBematech and EscElgin rows, so an edit here moves the expectation of both. It is
// applied to the empty base and names no inverted-print command, which agrees with the Bematech
// case in kTags where the in tag leaves plain text.
const std::vector<test::TMudancaCmd> kBematech = {
    {"Reiniciar", "1B 40"},          {"EspacoLinhasPadrao", "1B 32"},  {"EspacoLinhas", "1B 33"},
    {"ModoNormal", "1B 21 00 1B 48 1B 35"}, {"FonteA", "1B 48"},       {"FonteB", "1B 0F"},
    {"NegritoLigar", "1B 45"},       {"NegritoDesligar", "1B 46"},     {"ExpandidoLigar", "1B 57 01"},
    {"ExpandidoDesligar", "1B 57 00"}, {"AlturaDuplaLigar", "1B 64 01"}, {"AlturaDuplaDesligar", "1B 64 00"},
    {"SublinhadoLigar", "1B 2D 01"}, {"SublinhadoDesligar", "1B 2D 00"}, {"ItalicoLigar", "1B 34"},
    {"ItalicoDesligar", "1B 35"},    {"CondensadoLigar", "1B 0F"},     {"CondensadoDesligar", "1B 48"},
    {"AlinharEsquerda", "1B 61 00"}, {"AlinharCentro", "1B 61 01"},    {"AlinharDireita", "1B 61 02"},
    {"CortarTotal", "1B 77"},        {"CortarParcial", "1B 6D"},       {"Bipe", "1B 28 41 04 00 01 02 01 00"},
};

// Built on the first call, which comes from inside a test, so the namespace-scope kBematech that
// it copies is already constructed by then.
const std::vector<TDialetoEsperado>& Dialetos() {
  static const std::vector<TDialetoEsperado> k = {
      {M::ppEscBematech, "EscBematech", false, kBematech, {"<msi>", "<code128c>", "<mp>"}, 0.75},
      {M::ppEscVox, "EscElgin", false, kBematech, {"<msi>", "<code128c>", "<mp>"}, 0.75},
      {M::ppEscEpsonP2,
       "EscEpsonP2",
       false,
       {{"Reiniciar", "1B 40 0F"}, {"EspacoLinhasPadrao", "1B 32"}, {"EspacoLinhas", "1B 30"},
        {"ModoNormal", "0F"}, {"FonteA", "12"}, {"FonteB", "0F"}, {"NegritoLigar", "1B 47"},
        {"NegritoDesligar", "1B 48"}, {"ExpandidoLigar", "1B 57 31"}, {"ExpandidoDesligar", "1B 57 30"},
        {"SublinhadoLigar", "1B 2D 01"}, {"SublinhadoDesligar", "1B 2D 00"}, {"ItalicoLigar", "1B 34"},
        {"ItalicoDesligar", "1B 35"}, {"CondensadoLigar", "0F"}, {"CondensadoDesligar", "12"}},
       {"<ean8>", "<ean13>", "<std>", "<inter>", "<code11>", "<code39>", "<code93>", "<code128>", "<upca>",
        "<upce>", "<codabar>", "<msi>", "<code128a>", "<code128b>", "<code128c>", "<qrcode>", "<ad>", "<ae>",
        "<ce>", "<in>", "</in>", "</corte_parcial>", "</corte_total>", "<logo_imprimir>", "</abre_gaveta>",
        "<abre_gaveta>", "</beep>", "<mp>"},
       0.75},
      {M::ppEscDaruma,
       "EscDaruma",
       false,
       {{"Reiniciar", "1B 40"}, {"EspacoLinhasPadrao", "1B 32"}, {"EspacoLinhas", "1B 33"},
        {"ModoNormal", "1B 21 00 12"}, {"FonteA", "14"}, {"FonteB", "1B 0F"}, {"NegritoLigar", "1B 45"},
        {"NegritoDesligar", "1B 46"}, {"ExpandidoLigar", "1B 57 01"}, {"ExpandidoDesligar", "1B 57 00"},
        {"AlturaDuplaLigar", "1B 77 01"}, {"AlturaDuplaDesligar", "1B 77 00"}, {"SublinhadoLigar", "1B 2D 01"},
        {"SublinhadoDesligar", "1B 2D 00"}, {"ItalicoLigar", "1B 34 01"}, {"ItalicoDesligar", "1B 34 00"},
        {"CondensadoLigar", "1B 0F"}, {"CondensadoDesligar", "12"}, {"AlinharEsquerda", "1B 6A 00"},
        {"AlinharCentro", "1B 6A 01"}, {"AlinharDireita", "1B 6A 02"}, {"CortarTotal", "1B 6D"},
        {"CortarParcial", "1B 6D"}, {"Bipe", "07"}},
       {"<code128c>", "<mp>"},
       0.8421},
      {M::ppEscDiebold,
       "EscDiebold",
       true,
       {{"ExpandidoDesligar", "1B 21 00"}, {"ItalicoLigar", "1B 34"}, {"ItalicoDesligar", "1B 35"}},
       {"<msi>", "<code128c>"},
       0.75},
      {M::ppCustomPos,
       "EscCustomPos",
       true,
       {{"CortarTotal", "1B 69"}, {"CortarParcial", "1B 6D"}, {"Bipe", ""}, {"ModoPaginaImprimir", ""},
        {"ModoPaginaLigar", ""}, {"ModoPaginaDesligar", ""}, {"ItalicoLigar", ""}, {"ItalicoDesligar", ""},
        {"CondensadoLigar", ""}, {"CondensadoDesligar", ""}},
       Com({"<msi>", "</beep>"}, std::vector<const char*>(std::begin(kMp), std::end(kMp))),
       0.75},
      {M::ppEscPosStar, "EscPosStar", true, {{"Bipe", "1B 1D 07 01 02 05"}}, {"<msi>", "<i>", "</i>"}, 0.75},
      {M::ppEscZJiang,
       "EscZJiang",
       true,
       {{"CortarTotal", "1D 56 01"}, {"Bipe", "1B 42 01 03"}, {"ModoPaginaLigar", ""}, {"ModoPaginaDesligar", ""},
        {"ModoPaginaImprimir", ""}},
       Com({"<msi>", "<i>", "</i>"}, std::vector<const char*>(std::begin(kMp), std::end(kMp))),
       0.75},
      {M::ppEscGPrinter, "EscGPrinter", true, {{"Bipe", "1B 42 01 03"}}, {"<msi>", "<i>", "</i>"}, 0.75},
      {M::ppEscDatecs, "EscDatecs", true, {{"Bipe", "07"}}, {"<msi>", "<i>", "</i>"}, 0.75},
      {M::ppEscSunmi,
       "EscSunmi",
       true,
       {{"FonteA", "1B 4D 00"}, {"Reiniciar", "1B 40 1B 4D 00"}, {"Bipe", "1B 1D 07 31 02 05"},
        {"CondensadoLigar", ""}, {"CondensadoDesligar", ""}},
       {"<msi>", "<i>", "</i>", "</logo>", "<logo_kc1>", "<logo_kc2>", "<logo_fatorx>", "<logo_fatory>"},
       0.75},
  };
  return k;
}

// Builds the expected command set for each row by copying the base and overwriting the fields
// named in Mudancas, then compares it with what SetModelo produced. The Epson base is read from a
// live dialect, so its own bytes are not pinned here but by the literals in escpos_epson_test.cpp.
TEST(DialetosTest, CommandSetsNamesAndUnsupportedTags) {
  TVozuPosPrinter epson;
  epson.SetModelo(M::ppEscPosEpson);
  for (const auto& d : Dialetos()) {
    SCOPED_TRACE(d.Nome);
    TVozuPosPrinter p;
    p.SetModelo(d.Modelo);
    // A copy, so the changes of one row do not reach the next. For EscDiebold it starts with
    // ExpandidoDesligar as 1D 21 00 from the Epson set, and the row turns that into 1B 21 00.
    TVozuPosComandos esperado = d.BaseEpson ? epson.Dialeto().Cmd : TVozuPosComandos{};
    for (const auto& m : d.Mudancas) {
      bool achou = false;
      for (const auto& c : test::kCamposCmd)
        if (std::strcmp(c.Nome, m.Nome) == 0) {
          // Campo is a pointer to member, which lets the table reach a field of the set by its
          // name.
          esperado.*c.Campo = H(m.Bytes);
          achou = true;
        }
      // A misspelt field name would otherwise change nothing and go unnoticed. ASSERT leaves the
      // whole test, so the rows after it are not checked in that run.
      ASSERT_TRUE(achou) << m.Nome;
    }
    // Goes through the whole field table, not just the changed names, so an unintended difference
    // from the base is caught too.
    for (const auto& c : test::kCamposCmd) EXPECT_EQ(Hex(p.Dialeto().Cmd.*c.Campo), Hex(esperado.*c.Campo)) << c.Nome;
    EXPECT_EQ(p.Dialeto().Nome, d.Nome);
    const auto& tags = p.Dialeto().TagsNaoSuportadas;
    // Equal counts plus a successful lookup of each expected tag mean that the dialect has no
    // extra tag.
    EXPECT_EQ(tags.Count(), int(d.TagsNaoSuportadas.size()));
    for (const char* t : d.TagsNaoSuportadas) EXPECT_GE(tags.IndexOf(t), 0) << t;
    EXPECT_DOUBLE_EQ(p.Dialeto().RazaoColunaFonte.Condensada, d.Condensada);
    EXPECT_DOUBLE_EQ(p.Dialeto().RazaoColunaFonte.Expandida, 2.0);
  }
}

// Tags on a fresh printer (normal font, left aligned) and the bytes each
// dialect gives for them.
struct TTagCaso {
  M Modelo;
  // May hold several tags. They are decoded in one call, and their bytes follow one another in
  // Bytes.
  const char* Texto;
  // Hex bytes, with literal text in single quotes. Empty means that the tags must produce no
  // output.
  const char* Bytes;
};
// Epson-based rows show attributes gathered in one mode byte after 1B 21: bold is 08, font B adds
// 01 to make 09, and returning to font A leaves 08. The Bematech rows send a separate command for
// each attribute. An unsupported tag vanishes and its content stays as text.
const TTagCaso kTags[] = {
    {M::ppEscBematech, "<n>", "1B 45"},
    {M::ppEscBematech, "</n>", "1B 46"},
    {M::ppEscBematech, "<e>", "1B 57 01"},
    {M::ppEscBematech, "<a>", "1B 64 01"},
    {M::ppEscBematech, "<c>", "1B 0F"},
    {M::ppEscBematech, "<i>texto</i>", "1B 34 'texto' 1B 35"},
    {M::ppEscBematech, "<s>", "1B 2D 01"},
    {M::ppEscBematech, "</fn>", "1B 21 00 1B 48 1B 35"},
    {M::ppEscBematech, "</fb></fa>", "1B 0F 1B 48"},
    {M::ppEscBematech, "</ce></ad></ae>", "1B 61 01 1B 61 02 1B 61 00"},
    {M::ppEscBematech, "</beep>", "1B 28 41 04 00 01 02 01 00"},
    {M::ppEscBematech, "</reset>", "1B 40"},
    {M::ppEscBematech, "<in>x</in>", "'x'"},
    {M::ppEscBematech, "<code128c>123</code128c>", "'123'"},
    {M::ppEscVox, "<n>", "1B 45"},
    {M::ppEscEpsonP2, "<n>x</n>", "1B 47 'x' 1B 48"},
    {M::ppEscEpsonP2, "<e>", "1B 57 31"},
    {M::ppEscEpsonP2, "</fn>", "0F"},
    {M::ppEscEpsonP2, "<ean13>7891234567895</ean13>", "'7891234567895'"},
    {M::ppEscEpsonP2, "x</corte_total>", "'x'"},
    {M::ppEscEpsonP2, "</ce></beep>", ""},
    {M::ppEscDaruma, "<n>", "1B 45"},
    {M::ppEscDaruma, "<a>", "1B 77 01"},
    {M::ppEscDaruma, "<i>", "1B 34 01"},
    {M::ppEscDaruma, "</ce>", "1B 6A 01"},
    {M::ppEscDaruma, "</fn>", "1B 21 00 12"},
    {M::ppEscDaruma, "</fa></fb>", "14 1B 0F"},
    {M::ppEscDaruma, "</beep>", "07"},
    {M::ppEscDiebold, "<i>x</i>", "1B 34 'x' 1B 35"},
    {M::ppEscPosEpson, "<i>x</i>", "'x'"},
    {M::ppEscDiebold, "<n>", "1B 21 08"},
    {M::ppCustomPos, "<n><i>", "1B 21 08 1B 21 48"},
    {M::ppCustomPos, "<c>", "1B 21 01"},
    {M::ppCustomPos, "</beep>x", "'x'"},
    {M::ppEscSunmi, "<c>", "1B 21 01"},
    {M::ppEscSunmi, "</fb>", "1B 21 01"},
    {M::ppEscSunmi, "<n></fb></fa>", "1B 21 08 1B 21 09 1B 21 08"},
    {M::ppEscSunmi, "</reset>", "1B 40 1B 4D 00"},
    {M::ppEscPosStar, "</beep>", "1B 1D 07 01 02 05"},
    {M::ppEscGPrinter, "</beep>", "1B 42 01 03"},
    {M::ppEscDatecs, "</beep>", "07"},
    {M::ppEscZJiang, "</beep>", "1B 42 01 03"},
};

TEST(DialetosTest, TagBytes) {
  for (const auto& c : kTags) {
    // A new printer for each case, because tags leave state behind: on EscSunmi the font B tag
    // gives 1B 21 01 alone but 1B 21 09 after bold.
    TVozuPosPrinter p;
    p.SetModelo(c.Modelo);
    // The expected text goes through H and back through Hex, so quoted characters and spacing take
    // the same form as the actual bytes.
    EXPECT_EQ(Hex(p.DecodificarTagsFormatacao(c.Texto)), Hex(H(c.Bytes)))
        << p.Dialeto().Nome << " " << c.Texto;
  }
}

}  // namespace
}  // namespace vero::devices
