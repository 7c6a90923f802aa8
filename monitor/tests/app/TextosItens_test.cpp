// The texts a window shows for the enumeration names of the pages' lists:
// readable Portuguese for a name, anything else (a port, a printer, a city,
// a value someone typed) exactly as it is.

#include <gtest/gtest.h>

#include <string>

#include "monitor/app/TabelaControles.h"

namespace vero::monitor {
namespace {

struct CasoTexto {
  const char* item;
  const char* texto;
};

constexpr CasoTexto kCasos[] = {
    // Rows of their own.
    {"pcNone", "Nenhuma"},
    {"ppTexto", "Texto puro (sem comandos)"},
    {"LT_all", "Automático (o melhor disponível)"},
    {"tbBancoNaoReemite", "Banco não reemite"},
    // The name's words, its prefix gone.
    {"balToledo2090N", "Toledo 2090N"},
    {"cobBancoDoBrasil", "Banco do Brasil"},
    {"ecfECFVirtual", "ECF Virtual"},
    {"tePessoaJuridica", "Pessoa Jurídica"},
    {"teOrgaoPublicoExecutivoFederal", "Órgão Público Executivo Federal"},
    {"balDigitron_UL", "Digitron UL"},
    {"wsCorreiosSIGEP", "Correios SIGEP"},
    {"cobBRB", "BRB"},
    // Character sets by their names.
    {"UTF_16LE", "UTF-16LE"},
    {"ISO_8859_1", "ISO-8859-1"},
    // Not enumeration names: unchanged.
    {"valor23", "valor23"},
    {"São Paulo", "São Paulo"},
    {"HP_LaserJet_1020", "HP_LaserJet_1020"},
    {"RAW:EpsonTM", "RAW:EpsonTM"},
    {"/dev/ttyUSB0", "/dev/ttyUSB0"},
    {"LPT1", "LPT1"},
    {"4.00", "4.00"},
    {"", ""},
};

TEST(TextosItens, EnumerationNamesReadAsTextAndOtherItemsStayAsTheyAre) {
  for (const CasoTexto& c : kCasos) EXPECT_EQ(TextoDoItem(c.item), c.texto) << c.item;
}

}  // namespace
}  // namespace vero::monitor
