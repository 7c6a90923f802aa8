// The older text reader: groups by level and item, fields by code (dates in
// their written forms), stop tags, attributes and files.

#include <gtest/gtest.h>

#include <string>

#include "TesteXml.h"
#include "documents/core/xml/Leitor.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::teste {
namespace {

using F = TFormatoCampo;
using vero::rtl::EncodeDate;
using vero::rtl::EncodeDateTime;
using vero::rtl::EncodeTime;

// Holds cStat twice, 103 outside and 107 inside infProt, so a read that ignores the current group
// gives the wrong number. Single and double quotes are mixed, and &ccedil; is not one of XML's own
// entities.
const char* kRetorno =
    "<retEnviNFe versao=\"4.00\"><cStat>103</cStat><protNFe><infProt Id='ID1' versao='4.00'>"
    "<cStat>107</cStat><xMotivo>Servi&ccedil;o &amp; cia</xMotivo></infProt></protNFe>"
    "<det nItem=\"1\"><prod><vProd moeda=\"BRL\">10.00</vProd></prod></det>"
    "<det nItem=\"2\"><prod><vProd>20.50</vProd></prod></det></retEnviNFe>";

TEST(TLeitor, GroupsByLevelAndFields) {
  TLeitor l;
  l.SetArquivo(kRetorno);
  ASSERT_NE(l.LerGrupo(1, "protNFe"), "");
  EXPECT_EQ(l.LerGrupo(2, "infProt"), "<infProt Id='ID1' versao='4.00'><cStat>107</cStat>"
                                      "<xMotivo>Servi&ccedil;o &amp; cia</xMotivo></infProt>");
  // Fields come from the group read last: 107, not the 103 that stands earlier in the whole text.
  EXPECT_EQ(l.LerCampo(F::fcInteiro, "cStat"), TVariant(107));
  EXPECT_EQ(l.LerCampo(F::fcTexto, "xMotivo"), TVariant("Serviço & cia"));
  // fcEspecial hands back the raw content, where fcTexto decodes the entities.
  EXPECT_EQ(l.LerCampo(F::fcEspecial, "xMotivo"), TVariant("Servi&ccedil;o &amp; cia"));
  // A field that is missing reads as the zero of its format and does not throw.
  EXPECT_EQ(l.LerCampo(F::fcInteiro, "nRec"), TVariant(0));
  EXPECT_EQ(l.LerAtributo("versao", "infProt"), TVariant("4.00"));
  EXPECT_EQ(l.LerAtributo("Id"), TVariant("ID1"));
  EXPECT_EQ(l.LerAtributo(" "), TVariant(""));
  EXPECT_EQ(l.LerGrupo(1, "nada"), "");
  // A failed search also empties the current group, so later reads cannot pick up fields of the
  // group found before.
  EXPECT_EQ(l.Grupo(), "");
}

TEST(TLeitor, ItemsAndAttributesOnTheOpeningTag) {
  TLeitor l;
  l.SetArquivo(kRetorno);
  l.LerGrupo(1, "det");
  EXPECT_EQ(l.LerCampo(F::fcDecimal2, "vProd"), TVariant(10.0));
  // The group's text includes its own opening tag, which is why the item number can be read from
  // it.
  EXPECT_EQ(l.LerAtributo("nItem", "det"), TVariant("1"));
  // The fourth argument picks the second det. Asking for one past the last gives an empty text,
  // which a loop over items can use to stop.
  EXPECT_NE(l.LerGrupo(1, "det", "", 2), "");
  EXPECT_EQ(l.LerCampo(F::fcDecimal2, "vProd"), TVariant(20.5));
  EXPECT_EQ(l.LerGrupo(1, "det", "", 3), "");
  l.SetFloatIsIntString(true);
  l.SetGrupo("<vItem>1050</vItem>");
  // In this mode the content has no decimal point and its last digits are the decimals: 1050 read
  // with two decimals is 10.5.
  EXPECT_EQ(l.LerCampo(F::fcDecimal2, "vItem"), TVariant(10.5));
}

TEST(TLeitor, StopTagBeforeTheFieldGivesTheEmptyValue) {
  TLeitor l;
  l.SetGrupo("<ide><cUF>35</cUF></ide><emit><cMun>3550308</cMun></emit>");
  // The stop tag emit comes before cMun, so the field counts as absent. cUF stands ahead of it and
  // is found, and a stop tag that does not occur sets no limit.
  EXPECT_EQ(l.LerCampo(F::fcInteiro, "cMun", "emit"), TVariant(0));
  EXPECT_EQ(l.LerCampo(F::fcInteiro, "cUF", "emit"), TVariant(35));
  EXPECT_EQ(l.LerCampo(F::fcInteiro, "cUF", "inexistente"), TVariant(35));
}

TEST(TLeitor, FieldsIgnoreTheTagsLetterCase) {
  TLeitor l;
  l.SetGrupo("<CSTAT>100</CSTAT>");
  EXPECT_EQ(l.LerCampo(F::fcInteiro, "cStat"), TVariant(100));
}

// Conteudo is placed between the d tags just as it stands, and Esperado is the moment it has to
// read as.
struct TCasoData {
  F Tipo;
  const char* Conteudo;
  vero::rtl::TDateTime Esperado;
};

TEST(TLeitor, DatesAndTimesInTheirWrittenForms) {
  // The separator between date and time may be a space, a T or nothing, as in 31/12/202323:59:58.
  // A zone offset is ignored rather than applied, so 23:59:59-03:00 stays 23:59:59; missing
  // seconds read as 0, and so does an empty date.
  const TCasoData casos[] = {
      {F::fcData, "2023-12-31", EncodeDate(2023, 12, 31)},
      {F::fcDataHora, "31/12/2023 23:59:59", EncodeDateTime(2023, 12, 31, 23, 59, 59, 0)},
      {F::fcDataHora, "31/12/2023T23:59:59", EncodeDateTime(2023, 12, 31, 23, 59, 59, 0)},
      {F::fcDataHora, "31/12/202323:59:58", EncodeDateTime(2023, 12, 31, 23, 59, 58, 0)},
      {F::fcDataHora, "2023-12-31T23:59:59-03:00", EncodeDateTime(2023, 12, 31, 23, 59, 59, 0)},
      {F::fcDataHora, "2023-12-31T23:59", EncodeDateTime(2023, 12, 31, 23, 59, 0, 0)},
      {F::fcHora, "07:08:09", EncodeTime(7, 8, 9, 0)},
      {F::fcDataCompacta, "20231231", EncodeDate(2023, 12, 31)},
      {F::fcHoraCompacta, "070809", EncodeTime(7, 8, 9, 0)},
      {F::fcDataBr, "31/12/2023", EncodeDate(2023, 12, 31)},
      {F::fcDataHoraCompacta, "20231231070809", EncodeDateTime(2023, 12, 31, 7, 8, 9, 0)},
      {F::fcDataBrCompacta, "31122023", EncodeDate(2023, 12, 31)},
      {F::fcData, "", 0},
  };
  for (const auto& c : casos) {
    // Names the row's text in a failure message, since all rows share one assertion.
    SCOPED_TRACE(c.Conteudo);
    TLeitor l;
    l.SetGrupo(std::string("<d>") + c.Conteudo + "</d>");
    EXPECT_EQ(l.LerCampo(c.Tipo, "d"), TVariant::DataHora(c.Esperado));
  }
  TLeitor l;
  l.SetGrupo("<d>2023-1x-31</d>");
  // Only empty content reads as zero; a malformed date raises an error.
  EXPECT_THROW(l.LerCampo(F::fcData, "d"), vero::rtl::EConvertError);
}

TEST(TLeitor, CodesWithoutReadingFail) {
  TLeitor l;
  l.SetGrupo("<indPag>true</indPag>");
  // The message shows the tag in upper case although it was asked for as indPag.
  EXPECT_EQ(MensagemDe([&] { l.LerCampo(F::fcBooleano, "indPag"); }), "Tag <INDPAG> com conteúdo inválido. true");
  EXPECT_THROW(l.LerCampo(F::fcTextoNumerico, "indPag"), vero::rtl::Exception);
}

TEST(TLeitor, HookRunsBeforeConverting) {
  TLeitor l;
  l.SetGrupo("<indPag>true</indPag>");
  // The hook is shared by all readers, not owned by l, so it affects any read until it is cleared.
  LeitorLerCampoHook() = [](F tipo, const std::string& tag, const std::string& conteudo, TVariant& r,
                            bool& tratado) {
    // The tag arrives in upper case, so the comparison must be written that way.
    if (tipo == F::fcBooleano && tag == "INDPAG") {
      r = TVariant(conteudo == "true");
      // Marks the value in r as final; without it the reader would go on to its own conversion,
      // which fails for this format.
      tratado = true;
    }
  };
  EXPECT_EQ(l.LerCampo(F::fcBooleano, "indPag"), TVariant(true));
  // Left in place, the hook would change later tests, such as the one that expects fcBooleano to
  // fail.
  LeitorLerCampoHook() = nullptr;
}

TEST(TLeitor, CNPJOrCPF) {
  TLeitor l;
  l.SetGrupo("<emit><CNPJ> </CNPJ><CPF>11144477735</CPF></emit>");
  // A CNPJ holding only a blank counts as missing, so the CPF is used.
  EXPECT_EQ(l.LerCNPJCPF(), "11144477735");
  l.SetGrupo("<emit><CNPJ>11222333000181</CNPJ></emit>");
  EXPECT_EQ(l.LerCNPJCPF(), "11222333000181");
}

TEST(TLeitor, AttributeForms) {
  TLeitor l;
  l.SetGrupo("<a versao=\"1\"><infNFe versao='4.00' Id = \"NFe&amp;1\"></infNFe></a>");
  EXPECT_EQ(l.LerAtributo("versao", "infNFe"), TVariant("4.00"));
  // With no element named, the first versao in the group is taken, that of a.
  EXPECT_EQ(l.LerAtributo("versao"), TVariant("1"));
  // A trailing "=" on the name is accepted. The next check has spaces around the equals sign and
  // an entity in the value, which comes back decoded.
  EXPECT_EQ(l.LerAtributo("versao=", "infNFe"), TVariant("4.00"));
  EXPECT_EQ(l.LerAtributo("Id", "infNFe"), TVariant("NFe&1"));
  EXPECT_EQ(l.LerAtributo("xpto"), TVariant(""));
}

TEST(TLeitor, LevelsOutsideTheElevenFail) {
  TLeitor l;
  l.SetArquivo("<a/>");
  // A level out of range throws, unlike a group that is not found, which gives an empty text.
  EXPECT_THROW(l.LerGrupo(0, "a"), vero::rtl::EListError);
  EXPECT_THROW(l.LerGrupo(11, "a"), vero::rtl::EListError);
}

TEST(TLeitor, LoadsAFile) {
  TPastaTemporaria pasta;
  const std::string arquivo = pasta.Gravar("ret.xml", "<ret>\r\n<cStat>104</cStat>\r\n</ret>");
  TLeitor l;
  EXPECT_TRUE(l.CarregarArquivo(arquivo));
  l.LerGrupo(1, "ret");
  EXPECT_EQ(l.LerCampo(F::fcInteiro, "cStat"), TVariant(104));
  // A missing file raises an exception instead of returning false, so callers cannot rely on the
  // result alone.
  EXPECT_THROW(l.CarregarArquivo(pasta.Caminho("nao-existe.xml")), vero::rtl::EFOpenError);
}

}  // namespace
}  // namespace vero::documents::teste
