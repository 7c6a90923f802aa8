/*
 * Checks that the XML reader fills the TNFe model as the layout version of the note demands. Small
 * notes assembled from text fragments pin single rules: defaults, tags ignored in some versions,
 * lists replaced or extended, prefixes, and exact error messages. Published samples are then read
 * and compared, field by field, with what xmllint extracts from the same document through XPath.
 * The reader writes into a model the caller owns and does not clear it first, so several tests put
 * marks in the model beforehand to see what a read leaves alone.
 */
#include "documents/nfe/NFeXmlReader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/vknConversao.h"
#include "documents/core/vknConversaoNFe.h"
#include "testsupport/AmostrasDFe.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfe {
namespace {

using vero::rtl::Currency;
using vero::rtl::EncodeDate;
using vero::rtl::EncodeDateTime;
using vero::rtl::EncodeTime;
namespace conv = vknConversao;
namespace convNFe = vknConversaoNFe;
namespace core = VozuDFeConversao;

// ---------------------------------------------------------------------------
// Hand-made notes

std::string Nota(const std::string& versao, const std::string& corpo, const std::string& depois = "") {
  // The body goes inside infNFe, while the third argument lands after it, still within NFe, where
  // groups such as infNFeSupl belong. The Id is the same for each note made here, whatever the
  // body says.
  return "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe versao=\"" + versao +
         "\" Id=\"NFe35240512345678000190550010000000011000000010\">" + corpo + "</infNFe>" + depois + "</NFe>";
}

// Reads into the model as it stands, so marks set by the caller survive unless the reader
// overwrites them. The ASSERT leaves this helper alone; the calling test goes on after a failure.
void Ler(TNFe& nfe, const std::string& xml) {
  TNFeXmlReader leitor(&nfe);
  leitor.SetArquivo(xml);
  ASSERT_TRUE(leitor.LerXml());
}

// Returns the message of the exception, or the marker "(sem erro)" when the read ends without one.
// The result of LerXml is ignored, so a plain false also counts as no error. The model keeps
// whatever was stored before the exception, and some tests look at it afterwards.
std::string ErroAoLer(TNFe& nfe, const std::string& xml) {
  TNFeXmlReader leitor(&nfe);
  leitor.SetArquivo(xml);
  try {
    leitor.LerXml();
  } catch (const vero::rtl::Exception& e) {
    return e.Message();
  }
  return "(sem erro)";
}

// The third argument follows imposto as its sibling, the place of impostoDevol, obsItem and vItem.
// nItem is fixed at 1 even when a test joins several items, which does no harm since the reader
// numbers them by position.
std::string Det(const std::string& prod, const std::string& imposto = "", const std::string& resto = "") {
  return "<det nItem=\"1\"><prod>" + prod + "</prod><imposto>" + imposto + "</imposto>" + resto + "</det>";
}

// Its chNFe is the key in the Id that Nota writes, without the "NFe" in front. It is used alone as
// a wrong root and inside an nfeProc envelope as a protocol to be read.
const std::string kProt =
    "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP_1</verAplic>"
    "<chNFe>35240512345678000190550010000000011000000010</chNFe><dhRecbto>2024-05-10T11:00:01-03:00</dhRecbto>"
    "<nProt>135240000000001</nProt><digVal>abc=</digVal><cStat>100</cStat><xMotivo>Autorizado o uso</xMotivo>"
    "</infProt></protNFe>";

// ---------------------------------------------------------------------------
// Frame

struct CasoErro {
  // Names the case in failure output.
  const char* nome;
  std::string xml;
  // Compared as exact text. In ErrosDaReforma an empty string means that some error must occur,
  // whatever its message.
  std::string mensagem;
};

// Covers refusals from the root down to single codes. The root is compared with its prefix, so
// nfe:NFe is not a note even though its local name is NFe. A code outside its table stops the read
// with a message that names the enumerated type and the rejected value.
TEST(TNFeXmlReaderTest, RecusaOQueNaoEhUmaNota) {
  const CasoErro casos[] = {
      {"raiz protNFe", kProt, "Arquivo xml incorreto."},
      {"raiz infNFe", "<infNFe versao=\"4.00\" Id=\"NFe1\"/>", "Arquivo xml incorreto."},
      {"raiz com prefixo", "<nfe:NFe xmlns:nfe=\"urn:x\"><nfe:infNFe versao=\"4.00\" Id=\"NFe1\"/></nfe:NFe>",
       "Arquivo xml incorreto."},
      {"sem Id", "<NFe><infNFe versao=\"4.00\"/></NFe>", "Não encontrei o atributo: Id"},
      {"sem versao", "<NFe><infNFe Id=\"NFe1\"/></NFe>", "Não encontrei o atributo: versao"},
      {"versao que nao eh numero", "<NFe><infNFe Id=\"NFe1\" versao=\"abc\"/></NFe>", "\"abc\" is an invalid float"},
      {"indPag fora da tabela", Nota("4.00", "<ide><indPag>5</indPag></ide>"),
       "Valor string inválido para TvknIndicadorPagamento: 5"},
      {"tpNFDebito fora da tabela", Nota("4.00", "<ide><tpNFDebito>99</tpNFDebito></ide>"),
       "Valor string inválido para TtpNFDebito: 99"},
      {"tpEnteGov fora da tabela", Nota("4.00", "<ide><gCompraGov><tpEnteGov>9</tpEnteGov></gCompraGov></ide>"),
       "Valor string inválido para TtpEnteGov: 9"},
  };
  for (const auto& c : casos) {
    // A fresh model for each case, because a read that fails midway leaves behind what it had
    // already stored.
    TNFe nfe;
    EXPECT_EQ(ErroAoLer(nfe, c.xml), c.mensagem) << c.nome;
  }
}

// The three fields sit in different groups (ide, avulsa and dup) to show that a malformed date is
// refused wherever it stands. 2024-13-45 has the shape of a date but no such month or day. Only
// the presence of an error is required, not its text.
TEST(TNFeXmlReaderTest, DataQueNaoEhDataEncerraALeitura) {
  const std::string casos[] = {
      Nota("4.00", "<ide><dhEmi>ontem</dhEmi></ide>"),
      Nota("4.00", "<avulsa><dEmi>2024-13-45</dEmi></avulsa>"),
      Nota("4.00", "<cobr><dup><dVenc>xx</dVenc></dup></cobr>"),
  };
  for (const auto& xml : casos) {
    TNFe nfe;
    EXPECT_NE(ErroAoLer(nfe, xml), "(sem erro)") << xml;
  }
  // Empty and the year 0000 are no date, not an error.
  TNFe vazia;
  // Both forms give the date value 0, the same as a field never filled, so callers can test a date
  // against 0 to learn whether it was informed.
  Ler(vazia, Nota("4.00", "<ide><dhEmi></dhEmi><dPrevEntrega>0000-00-00</dPrevEntrega></ide>"));
  EXPECT_EQ(vazia.ide.dEmi, 0);
  EXPECT_EQ(vazia.ide.dPrevEntrega, 0);
}

// Three preconditions of LerXml: a destination note, a text, and well-formed XML. The missing
// destination is noticed on reading, not when the reader is built or given its text.
TEST(TNFeXmlReaderTest, SemNotaOuSemTextoNaoLe) {
  TNFeXmlReader semNota(nullptr);
  semNota.SetArquivo(Nota("4.00", ""));
  try {
    semNota.LerXml();
    // FAIL returns from the test instead of throwing, so the catch below cannot hide a read that
    // went through without complaint.
    FAIL();
  } catch (const vero::rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "Destino não informado, informe a classe [TNFe] de destino.");
  }
  TNFe nfe;
  EXPECT_EQ(ErroAoLer(nfe, ""), "Arquivo xml da Nfe não carregado.");
  // The elements are never closed. The wording belongs to the parser, so the test asks for an
  // error and leaves its message open.
  EXPECT_NE(ErroAoLer(nfe, "<NFe><infNFe>"), "(sem erro)");
}

// The Id is kept whole, with "NFe" in front of the 44 digits, and the version becomes a number, so
// "4.00" compares equal to 4.0.
TEST(TNFeXmlReaderTest, IdEVersaoDoInfNFe) {
  TNFe nfe;
  Ler(nfe, Nota("4.00", ""));
  EXPECT_EQ(nfe.infNFe.Id, "NFe35240512345678000190550010000000011000000010");
  EXPECT_EQ(nfe.infNFe.versao, 4.0);
  // A bare note leaves the protocol alone.
  EXPECT_EQ(nfe.procNFe.nProt, "");
  EXPECT_EQ(nfe.procNFe.cStat, 0);
}

// Reuses one reader for two texts. SetArquivo replaces the text but touches nothing in the model,
// so what two reads give adds up: the note from the first, the protocol from the second.
TEST(TNFeXmlReaderTest, OMesmoLeitorLeDeNovoNaMesmaNota) {
  TNFe nfe;
  TNFeXmlReader leitor(&nfe);
  leitor.SetArquivo(Nota("4.00", "<ide><nNF>1</nNF></ide><det><prod><cProd>A</cProd></prod></det>"));
  ASSERT_TRUE(leitor.LerXml());
  leitor.SetArquivo("<nfeProc>" + kProt + "</nfeProc>");
  ASSERT_TRUE(leitor.LerXml());
  // The second text had no note: what the first gave stays, the protocol is added.
  EXPECT_EQ(nfe.ide.nNF, 1);
  EXPECT_EQ(nfe.det.Count(), 1);
  EXPECT_EQ(nfe.procNFe.nProt, "135240000000001");
  // The parsed document belongs to the latest read, although the model still holds data from the
  // earlier one.
  EXPECT_EQ(leitor.Document().Root()->Name(), "nfeProc");
}

// An envelope with no NFe child is accepted, and its protocol is read. A prefixed nfe:NFe inside
// the envelope does not count as the note, and it is passed over without error, unlike the same
// element standing as the root.
TEST(TNFeXmlReaderTest, InvolucroSemNotaLeSoOProtocolo) {
  const std::string semNota = "<nfeProc versao=\"4.00\">" + kProt + "</nfeProc>";
  const std::string notaComPrefixo = "<nfeProc versao=\"4.00\" xmlns:nfe=\"urn:x\">" + kProt +
                                     "<nfe:NFe><nfe:infNFe versao=\"4.00\" Id=\"NFe1\"/></nfe:NFe></nfeProc>";
  for (const std::string& xml : {semNota, notaComPrefixo}) {
    TNFe nfe;
    Ler(nfe, xml);
    EXPECT_EQ(nfe.procNFe.nProt, "135240000000001");
    EXPECT_EQ(nfe.procNFe.cStat, 100);
    EXPECT_EQ(nfe.procNFe.tpAmb, core::TVozuTipoAmbiente::taHomologacao);
    // The protocol says 11:00:01-03:00: the clock time is stored as written and the offset is
    // dropped.
    EXPECT_EQ(nfe.procNFe.dhRecbto, EncodeDateTime(2024, 5, 10, 11, 0, 1, 0));
    EXPECT_EQ(nfe.procNFe.xMotivo, "Autorizado o uso");
    // An empty Id proves that nothing was taken from the prefixed note in the second text.
    EXPECT_EQ(nfe.infNFe.Id, "");
  }
}

// The difference from the previous test is an NFe element that is present but empty: then infNFe
// is required and its absence is an error. The protocol's own child is found in spite of its
// prefix.
TEST(TNFeXmlReaderTest, ProtocoloComPrefixoENotaSemInfNFe) {
  TNFe nfe;
  const std::string xml =
      "<procNFe xmlns:p=\"urn:p\"><protNFe><p:infProt><nProt>777</nProt></p:infProt></protNFe><NFe/></procNFe>";
  EXPECT_EQ(ErroAoLer(nfe, xml), "Arquivo xml incorreto.");
  // The protocol was stored before the note was refused.
  EXPECT_EQ(nfe.procNFe.nProt, "777");
}

// One ide holding the date tags of both old and new layouts is read under three versions, so the
// differences below come from the version alone.
TEST(TNFeXmlReaderTest, IdentificacaoPorVersao) {
  const std::string ide =
      "<ide><cUF>35</cUF><cNF>00000000</cNF><natOp>VENDA</natOp><mod>55</mod><serie>1</serie><nNF>12</nNF>"
      "<dEmi>2010-02-03</dEmi><dSaiEnt>2010-02-04</dSaiEnt><hSaiEnt>08:09:10</hSaiEnt>"
      "<dhEmi>2024-05-10T10:20:30-03:00</dhEmi><dhSaiEnt>2024-05-11T01:02:03+01:00</dhSaiEnt>"
      "<tpNF>0</tpNF><idDest>2</idDest><cMunFG>3550308</cMunFG><tpImp>1</tpImp><tpEmis>1</tpEmis><cDV>0</cDV>"
      "<tpAmb>2</tpAmb><finNFe>1</finNFe><tpNFDebito>01</tpNFDebito><indFinal>1</indFinal><indPres>1</indPres>"
      "<indIntermed>1</indIntermed><procEmi>0</procEmi><verProc>X 1.0</verProc></ide>";

  TNFe v2;
  Ler(v2, Nota("2.00", ide));
  // Layout 2.00 takes the separate dEmi, dSaiEnt and hSaiEnt tags and ignores dhEmi and dhSaiEnt,
  // which are in the text as well.
  EXPECT_EQ(v2.ide.dEmi, EncodeDate(2010, 2, 3));
  EXPECT_EQ(v2.ide.dSaiEnt, EncodeDate(2010, 2, 4));
  EXPECT_EQ(v2.ide.hSaiEnt, EncodeTime(8, 9, 10, 0));
  // idDest and indFinal are in the text with the values 2 and 1, yet under 2.00 they keep the
  // type's initial value.
  EXPECT_EQ(v2.ide.idDest, TvknDestinoOperacao{});
  EXPECT_EQ(v2.ide.indFinal, TvknConsumidorFinal{});

  TNFe v3;
  // A mark that the read must leave alone: from 3.10 on the time comes inside dhSaiEnt, so hSaiEnt
  // is not filled although its tag is present.
  v3.ide.hSaiEnt = 0.5;
  Ler(v3, Nota("3.10", ide));
  // The zone is dropped, not converted.
  EXPECT_EQ(v3.ide.dEmi, EncodeDateTime(2024, 5, 10, 10, 20, 30, 0));
  // The text has 01:02:03+01:00. Keeping 01:02:03 here, and 10:20:30 from an offset of -03:00
  // above, shows that no offset is applied in either direction.
  EXPECT_EQ(v3.ide.dSaiEnt, EncodeDateTime(2024, 5, 11, 1, 2, 3, 0));
  EXPECT_EQ(v3.ide.hSaiEnt, 0.5);
  EXPECT_EQ(convNFe::DestinoOperacaoToStr(v3.ide.idDest), "2");
  // tpNFDebito and indIntermed are read from 4.00 on; under 3.10 their tags are ignored even
  // though they hold valid codes.
  EXPECT_EQ(v3.ide.tpNFDebito, convNFe::TtpNFDebito::tdNenhum);
  EXPECT_EQ(v3.ide.indIntermed, TindIntermed{});

  TNFe v4;
  Ler(v4, Nota("4.00", ide));
  // The code 00000000 is stored as -2, which tells an informed zero from a field left at 0.
  // ConfereAmostras makes the same exception when it compares cNF.
  EXPECT_EQ(v4.ide.cNF, -2);
  EXPECT_EQ(v4.ide.cUF, 35);
  EXPECT_EQ(v4.ide.natOp, "VENDA");
  EXPECT_EQ(v4.ide.nNF, 12);
  EXPECT_EQ(v4.ide.cMunFG, 3550308);
  EXPECT_EQ(v4.ide.tpNF, core::TTipoNFe::tnEntrada);
  EXPECT_EQ(v4.ide.tpAmb, core::TVozuTipoAmbiente::taHomologacao);
  EXPECT_EQ(v4.ide.verProc, "X 1.0");
  EXPECT_EQ(v4.ide.tpNFDebito, convNFe::TtpNFDebito::tdTransferenciaCreditoCooperativa);
  EXPECT_EQ(convNFe::IndIntermedToStr(v4.ide.indIntermed), "1");
  // The ide has no indPag tag: an absent code gives ipNenhum, while an unknown one such as 5 is an
  // error.
  EXPECT_EQ(v4.ide.indPag, TvknIndicadorPagamento::ipNenhum);
}

// Each NFref element becomes one entry of the list, in document order, and fills only the record
// of the kind of reference it holds. The repeated refNFe of gPagAntecipado becomes a list in the
// same way.
TEST(TNFeXmlReaderTest, DocumentosReferenciadosCompraGovernamentalEPagamentoAntecipado) {
  TNFe nfe;
  Ler(nfe, Nota("4.00",
                "<ide><cNF>12345678</cNF>"
                "<NFref><refNFe>35000000000000000000000000000000000000000001</refNFe></NFref>"
                "<NFref><refNFP><cUF>35</cUF><AAMM>2401</AAMM><CNPJ></CNPJ><CPF>12345678909</CPF><IE>ISENTO</IE>"
                "<mod>04</mod><serie>2</serie><nNF>33</nNF></refNFP></NFref>"
                "<NFref><refECF><mod>2D</mod><nECF>5</nECF><nCOO>99</nCOO></refECF></NFref>"
                "<gCompraGov><tpEnteGov>3</tpEnteGov><pRedutor>12.5000</pRedutor><tpOperGov>2</tpOperGov></gCompraGov>"
                "<gPagAntecipado><refNFe>K1</refNFe><refNFe>K2</refNFe></gPagAntecipado></ide>"));
  EXPECT_EQ(nfe.ide.cNF, 12345678);
  ASSERT_EQ(nfe.ide.NFref.Count(), 3);
  EXPECT_EQ(nfe.ide.NFref.Items(0)->refNFe, "35000000000000000000000000000000000000000001");
  // The first entry is a plain key, so its other records must stay empty; values from the entries
  // that follow must not show up here.
  EXPECT_EQ(nfe.ide.NFref.Items(0)->refNFP.CNPJCPF, "");
  EXPECT_EQ(nfe.ide.NFref.Items(0)->refNF.nNF, 0);
  const TRefNFP& nfp = nfe.ide.NFref.Items(1)->refNFP;
  // The CNPJ tag is present but empty, so the CPF is taken. An empty tag counts the same as a
  // missing one in this choice.
  EXPECT_EQ(nfp.CNPJCPF, "12345678909");
  // The text "04" passes through a number on its way to this string field, so the leading zero is
  // lost.
  EXPECT_EQ(nfp.mod, "4");
  EXPECT_EQ(nfp.AAMM, "2401");
  EXPECT_EQ(nfp.nNF, 33);
  EXPECT_EQ(convNFe::ECFModRefToStr(nfe.ide.NFref.Items(2)->refECF.mod), "2D");
  EXPECT_EQ(nfe.ide.NFref.Items(2)->refECF.nCOO, "99");
  EXPECT_EQ(nfe.ide.gCompraGov.tpEnteGov, core::TtpEnteGov::tcgDistritoFederal);
  EXPECT_DOUBLE_EQ(nfe.ide.gCompraGov.pRedutor, 12.5);
  EXPECT_EQ(nfe.ide.gCompraGov.tpOperGov, core::TtpOperGov::togRecebimentoPag);
  ASSERT_EQ(nfe.ide.gPagAntecipado.Count(), 2);
  EXPECT_EQ(nfe.ide.gPagAntecipado.Items(1)->refNFe, "K2");
}

// ---------------------------------------------------------------------------
// Parties and places

TEST(TNFeXmlReaderTest, SemDestinatarioSoMarcaNaoContribuinte) {
  // A note without dest still changes one field: indIEDest becomes non-contributor, whatever it
  // held before. The recipient's name set beforehand stays, because the other fields are not
  // reset.
  TNFe nfe;
  nfe.dest.xNome = "ANTES";
  nfe.dest.indIEDest = core::TindIEDest::inContribuinte;
  Ler(nfe, Nota("4.00", ""));
  EXPECT_EQ(nfe.dest.indIEDest, core::TindIEDest::inNaoContribuinte);
  EXPECT_EQ(nfe.dest.xNome, "ANTES");
}

// Gathers the rules for parties: CNPJ with CPF as the second choice, defaults for the country, and
// the recipient fields that depend on the version. The same body is read under 4.00 and then under
// 2.00.
TEST(TNFeXmlReaderTest, EmitenteDestinatarioELocais) {
  const std::string corpo =
      "<emit><CNPJ></CNPJ><CPF>12345678909</CPF><xNome>A &amp;amp; B</xNome><xFant>F</xFant><IE>1</IE>"
      "<CRT>1</CRT><enderEmit><xLgr>Rua</xLgr><nro>10</nro><cMun>3550308</cMun><UF>SP</UF><CEP>01001000</CEP>"
      "</enderEmit></emit>"
      "<dest><idEstrangeiro>X9</idEstrangeiro><xNome>D</xNome><indIEDest>2</indIEDest><IM>77</IM>"
      "<enderDest><xMun>Lima</xMun><cPais>5894</cPais><xPais>PERU</xPais></enderDest></dest>"
      "<retirada><CNPJ>11222333000181</CNPJ><xLgr>R</xLgr></retirada>"
      "<entrega><CPF>12345678909</CPF><cPais>1058</cPais><email>e@x</email></entrega>"
      "<autXML><CNPJ>1</CNPJ></autXML><autXML><CPF>2</CPF></autXML><autXML><CNPJ>3</CNPJ></autXML>";
  TNFe v4;
  Ler(v4, Nota("4.00", corpo));
  EXPECT_EQ(v4.emit.CNPJCPF, "12345678909");
  // The name is escaped twice in the document. The parser turns "&amp;amp;" into "&amp;", and the
  // reader undoes the second level, leaving a plain "&".
  EXPECT_EQ(v4.emit.xNome, "A & B");
  EXPECT_EQ(v4.emit.CRT, TvknCRT::crtSimplesNacional);
  // Postal codes are numbers in the model: 01001000 becomes 1001000, so whoever writes one back
  // has to restore the leading zero.
  EXPECT_EQ(v4.emit.enderEmit.CEP, 1001000);
  // enderEmit has no country tags, and for the issuer the gap is filled with 1058 and BRASIL. The
  // pick-up place below gets no such default: its country stays 0 with an empty name.
  EXPECT_EQ(v4.emit.enderEmit.cPais, 1058);
  EXPECT_EQ(v4.emit.enderEmit.xPais, "BRASIL");
  EXPECT_EQ(v4.dest.CNPJCPF, "");
  EXPECT_EQ(v4.dest.idEstrangeiro, "X9");
  EXPECT_EQ(v4.dest.indIEDest, core::TindIEDest::inIsento);
  EXPECT_EQ(v4.dest.IM, "77");
  EXPECT_EQ(v4.dest.enderDest.cPais, 5894);
  EXPECT_EQ(v4.dest.enderDest.xPais, "PERU");
  EXPECT_EQ(v4.retirada.CNPJCPF, "11222333000181");
  EXPECT_EQ(v4.retirada.cPais, 0);
  EXPECT_EQ(v4.retirada.xPais, "");
  EXPECT_EQ(v4.entrega.CNPJCPF, "12345678909");
  EXPECT_EQ(v4.entrega.email, "e@x");
  // CNPJ and CPF entries go into one list in document order, both stored in the same CNPJCPF
  // field.
  ASSERT_EQ(v4.autXML.Count(), 3);
  EXPECT_EQ(v4.autXML.Items(1)->CNPJCPF, "2");
  EXPECT_EQ(v4.autXML.Items(2)->CNPJCPF, "3");

  TNFe v2;
  Ler(v2, Nota("2.00", corpo));
  // idEstrangeiro, IM and indIEDest belong to later layouts. Under 2.00 they are ignored, although
  // the text is the one that filled them above.
  EXPECT_EQ(v2.dest.idEstrangeiro, "");
  EXPECT_EQ(v2.dest.IM, "");
  EXPECT_EQ(v2.dest.indIEDest, TindIEDest{});
}

// Mixes prefixed and plain tags to show two ways of searching. A single child, such as
// guiaTransito or nReceituario, is found by its local name whatever the prefix, while a repeated
// element, such as defensivo, is collected only under its plain name.
TEST(TNFeXmlReaderTest, AvulsaEAgropecuario) {
  TNFe nfe;
  Ler(nfe, Nota("4.00",
                "<avulsa><CNPJ>1</CNPJ><xOrgao>SEFAZ</xOrgao><dEmi>2024-01-02</dEmi><vDAR>10.50</vDAR></avulsa>"
                "<agropecuario xmlns:a=\"urn:a\"><defensivo><a:nReceituario>R1</a:nReceituario>"
                "<CPFRespTec>C1</CPFRespTec></defensivo><a:defensivo><nReceituario>NAO</nReceituario></a:defensivo>"
                "<a:guiaTransito><UFGuia>MT</UFGuia><tpGuia>1</tpGuia><nGuia>000123</nGuia></a:guiaTransito>"
                "</agropecuario>"));
  EXPECT_EQ(nfe.avulsa.xOrgao, "SEFAZ");
  EXPECT_EQ(nfe.avulsa.dEmi, EncodeDate(2024, 1, 2));
  EXPECT_EQ(nfe.avulsa.vDAR, Currency::FromDouble(10.5));
  // Two elements have the local name defensivo, but the prefixed one is not collected.
  ASSERT_EQ(nfe.agropecuario.defensivo.Count(), 1);
  EXPECT_EQ(nfe.agropecuario.defensivo.Items(0)->nReceituario, "R1");
  EXPECT_EQ(nfe.agropecuario.guiaTransito.UFGuia, "MT");
  EXPECT_EQ(nfe.agropecuario.guiaTransito.tpGuia, convNFe::TtpGuia::tpgGTA);
  // "000123" loses its leading zeros, since the value goes through a number before it reaches the
  // text field.
  EXPECT_EQ(nfe.agropecuario.guiaTransito.nGuia, "123");

  TNFe ruim;
  // The guide's code is checked like the codes of ide: 9 is not in the table and the read stops.
  EXPECT_EQ(ErroAoLer(ruim, Nota("4.00", "<agropecuario><guiaTransito><tpGuia>9</tpGuia></guiaTransito>"
                                         "</agropecuario>")),
            "Valor string inválido para TtpGuia: 9");
}

// ---------------------------------------------------------------------------
// Items and products

TEST(TNFeXmlReaderTest, ItensNumeradosPelaPosicao) {
  // The nItem attributes say 10, 20 and 30, but the model numbers the items 1, 2 and 3 by their
  // place in the list. A det with no prod still takes a place, so the third element keeps number
  // 3.
  TNFe nfe;
  Ler(nfe, Nota("4.00", "<det nItem=\"10\"><prod><cProd>A</cProd></prod></det><det nItem=\"20\"/>"
                        "<det nItem=\"30\"><prod><cProd>C</cProd></prod></det>"));
  ASSERT_EQ(nfe.det.Count(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(nfe.det.Items(i)->prod.nItem, i + 1);
  EXPECT_EQ(nfe.det.Items(1)->prod.cProd, "");
  EXPECT_EQ(nfe.det.Items(2)->prod.cProd, "C");
}

// One product with fields of the 4.00 layout is read under both versions. Under 3.10 the new
// fields keep their initial values and raise no error.
TEST(TNFeXmlReaderTest, CamposDoLeiaute400SoNele) {
  const std::string det = Det(
      "<cProd>1</cProd><indEscala>N</indEscala><CNPJFab>11222333000181</CNPJFab><cBenef>SP1</cBenef>"
      "<gCred xmlns:g=\"urn:g\"><g:cCredPresumido>RJ1</g:cCredPresumido><pCredPresumido>2.5</pCredPresumido>"
      "<vCredPresumido>1.25</vCredPresumido></gCred><CFOP>5102</CFOP><qCom>2.0000</qCom><vUnCom>1.2345678901</vUnCom>"
      "<vProd>2.47</vProd><indTot>1</indTot><NVE>AA0001</NVE><NVE>AB0002</NVE>");
  TNFe v3;
  Ler(v3, Nota("3.10", det));
  const TProd& p3 = v3.det.Items(0)->prod;
  EXPECT_EQ(p3.indEscala, TvknIndEscala::ieNenhum);
  EXPECT_EQ(p3.CNPJFab, "");
  EXPECT_EQ(p3.gCred.Count(), 0);
  // NVE is not tied to 4.00: both entries are read under 3.10 as well, which also shows that the
  // product group itself was reached.
  EXPECT_EQ(p3.NVE.Count(), 2);

  TNFe v4;
  Ler(v4, Nota("4.00", det));
  const TProd& p = v4.det.Items(0)->prod;
  EXPECT_EQ(convNFe::IndEscalaToStr(p.indEscala), "N");
  EXPECT_EQ(p.CNPJFab, "11222333000181");
  EXPECT_EQ(p.cBenef, "SP1");
  ASSERT_EQ(p.gCred.Count(), 1);
  // This tag has a prefix inside gCred and is still found, by its local name.
  EXPECT_EQ(p.gCred.Items(0)->cCredPresumido, "RJ1");
  EXPECT_DOUBLE_EQ(p.gCred.Items(0)->pCredPresumido, 2.5);
  EXPECT_EQ(p.CFOP, "5102");
  EXPECT_EQ(p.qCom, Currency::FromInt(2));
  // Unit values are kept as double so that their ten decimals survive; quantities and totals use
  // Currency.
  EXPECT_DOUBLE_EQ(p.vUnCom, 1.2345678901);
  EXPECT_EQ(p.NVE.Items(1)->NVE, "AB0002");
  // The product has no such tag, and its absence gives the empty member instead of the error an
  // unknown code would raise.
  EXPECT_EQ(p.tpCredPresIBSZFM, convNFe::TTpCredPresIBSZFM::tcpNenhum);
}

// One item with each of the specialised product groups at once. The nested lists are the delicate
// part: adi belongs to its own DI, and the exportInd fields are stored in the detExport entry.
TEST(TNFeXmlReaderTest, ImportacaoRastroVeiculoMedicamentoArma) {
  TNFe nfe;
  Ler(nfe, Nota("4.00",
                Det("<DI><nDI>1</nDI><dDI>2024-01-05</dDI><tpViaTransp>07</tpViaTransp><tpIntermedio>2</tpIntermedio>"
                    "<CPF>12345678909</CPF><adi><nAdicao>1</nAdicao><nSeqAdic>2</nSeqAdic><vDescDI>3.00</vDescDI>"
                    "</adi><adi><nAdicao>2</nAdicao></adi></DI><DI><nDI>2</nDI></DI>"
                    "<detExport><nDraw>D1</nDraw><exportInd><nRE>R</nRE><qExport>5.5</qExport></exportInd></detExport>"
                    "<rastro><nLote>L</nLote><qLote>1.5</qLote><dFab>2024-01-01</dFab><dVal>2025-01-01</dVal></rastro>"
                    "<veicProd><tpOp>1</tpOp><chassi>9BW</chassi><CM3>1600</CM3><CMKG>900</CMKG><anoMod>2024</anoMod>"
                    "<condVeic>2</condVeic><tpRest>0</tpRest></veicProd>"
                    "<med><cProdANVISA>123</cProdANVISA><vPMC>9.99</vPMC></med>"
                    "<arma><tpArma>1</tpArma><nSerie>S</nSerie><descr>X</descr></arma>")));
  const TProd& p = nfe.det.Items(0)->prod;
  ASSERT_EQ(p.DI.Count(), 2);
  const TDICollectionItem& di = *p.DI.Items(0);
  EXPECT_EQ(di.dDI, EncodeDate(2024, 1, 5));
  // The code is written "07" and converted as the number 7, so the leading zero makes no
  // difference.
  EXPECT_EQ(di.tpViaTransp, convNFe::TvknTipoViaTransp::tvRodoviaria);
  EXPECT_EQ(di.tpIntermedio, convNFe::TvknTipoIntermedio::tiContaOrdem);
  EXPECT_EQ(di.CNPJCPF, "12345678909");
  // The second DI has no adi, and the two entries of the first must stay with the first.
  ASSERT_EQ(di.adi.Count(), 2);
  EXPECT_EQ(di.adi.Items(0)->nSeqAdic, 2);
  EXPECT_EQ(di.adi.Items(0)->vDescDI, Currency::FromInt(3));
  // Without the tag the code is 0, which the converter reads as maritime.
  EXPECT_EQ(p.DI.Items(1)->tpViaTransp, convNFe::TvknTipoViaTransp::tvMaritima);
  // nRE comes from the exportInd child but is stored directly in the entry of the list.
  EXPECT_EQ(p.detExport.Items(0)->nRE, "R");
  EXPECT_EQ(p.detExport.Items(0)->qExport, Currency::FromDouble(5.5));
  EXPECT_EQ(p.rastro.Items(0)->dVal, EncodeDate(2025, 1, 1));
  EXPECT_EQ(p.veicProd.tpOp, convNFe::TvknTipoOperacao::toVendaConcessionaria);
  // The text holds CM3 and CMKG, not tags called cilin and CMT. These fields therefore stay empty,
  // while the rest of the vehicle group is filled.
  EXPECT_EQ(p.veicProd.cilin, "");
  EXPECT_EQ(p.veicProd.CMT, "");
  EXPECT_EQ(p.veicProd.anoMod, 2024);
  EXPECT_EQ(p.veicProd.condVeic, convNFe::TvknCondicaoVeiculo::cvInacabado);
  EXPECT_EQ(p.med.Items(0)->vPMC, Currency::FromDouble(9.99));
  EXPECT_EQ(p.arma.Items(0)->tpArma, convNFe::TvknTipoArma::taUsoRestrito);
}

// The fuel group repeats some tag names at two levels and in two spellings, so this pins which one
// reaches which field. Numbers with no tag, here cProdANP and nBomba, are read as 0.
TEST(TNFeXmlReaderTest, Combustivel) {
  TNFe nfe;
  Ler(nfe, Nota("4.00", Det("<comb><descANP>GASOLINA</descANP><UFCons>SP</UFCons><UFcons>RJ</UFcons>"
                            "<CIDE><qBCProd>1</qBCProd><vCIDE>2.5</vCIDE></CIDE>"
                            "<encerrante><nBico>3</nBico><nTanque>4</nTanque><vEncIni>100.123</vEncIni></encerrante>"
                            "<origComb><indImport>1</indImport><cUFOrig>35</cUFOrig><pOrig>40</pOrig></origComb>"
                            "<origComb><indImport>0</indImport></origComb>"
                            "<ICMSCons><vICMSSTCons>7</vICMSSTCons><UFCons>MG</UFCons></ICMSCons></comb>")));
  const TComb& c = nfe.det.Items(0)->prod.comb;
  EXPECT_EQ(c.cProdANP, 0);
  EXPECT_EQ(c.descANP, "GASOLINA");
  // SP comes from the group's own UFCons: neither the differently cased UFcons after it nor the
  // UFCons nested in ICMSCons replaces it.
  EXPECT_EQ(c.UFCons, "SP");
  EXPECT_EQ(c.ICMSCons.UFCons, "MG");
  EXPECT_EQ(c.CIDE.vCIDE, Currency::FromDouble(2.5));
  EXPECT_EQ(c.encerrante.nBomba, 0);
  EXPECT_EQ(c.encerrante.nTanque, 4);
  EXPECT_EQ(c.encerrante.vEncIni, Currency::FromDouble(100.123));
  ASSERT_EQ(c.origComb.Count(), 2);
  EXPECT_EQ(c.origComb.Items(0)->cUFOrig, 35);
  EXPECT_EQ(c.ICMSCons.vICMSSTCons, Currency::FromInt(7));
}

// The second item holds a code outside the table, which ends the whole read, not just that item.
TEST(TNFeXmlReaderTest, CreditoPresumidoZFMForaDaTabelaEncerraALeitura) {
  TNFe nfe;
  EXPECT_EQ(ErroAoLer(nfe, Nota("4.00", Det("<cProd>1</cProd>") + Det("<tpCredPresIBSZFM>9</tpCredPresIBSZFM>"))),
            "Valor string inválido para TTpCredPresIBSZFM: 9");
  // The items read so far stay.
  EXPECT_EQ(nfe.det.Count(), 2);
  EXPECT_EQ(nfe.det.Items(0)->prod.cProd, "1");
}

// ---------------------------------------------------------------------------
// Item taxes

struct CasoICMS {
  // The variant element alone; the test wraps it in ICMS.
  std::string icms;
  core::TCSTIcms cst;
};

// The CST digits do not settle the enumerated value; the element around them counts too. Code 41
// gives cst41 in ICMS40 but cstRep41 in ICMSST. In ICMSPart, 10 and 90 have members of their own,
// while 20 falls back to the plain cst20.
TEST(TNFeXmlReaderTest, SituacaoDoICMSPelaVariante) {
  const CasoICMS casos[] = {
      {"<ICMS40><orig>0</orig><CST>41</CST></ICMS40>", core::TCSTIcms::cst41},
      {"<ICMSST><orig>0</orig><CST>41</CST></ICMSST>", core::TCSTIcms::cstRep41},
      {"<ICMSST><orig>0</orig><CST>60</CST></ICMSST>", core::TCSTIcms::cstRep60},
      {"<ICMSPart><orig>0</orig><CST>10</CST></ICMSPart>", core::TCSTIcms::cstPart10},
      {"<ICMSPart><orig>0</orig><CST>90</CST></ICMSPart>", core::TCSTIcms::cstPart90},
      {"<ICMSPart><orig>0</orig><CST>20</CST></ICMSPart>", core::TCSTIcms::cst20},
      {"<ICMSSN102><orig>0</orig><CSOSN>400</CSOSN></ICMSSN102>", core::TCSTIcms::cstVazio},
  };
  for (const auto& c : casos) {
    TNFe nfe;
    Ler(nfe, Nota("4.00", Det("", "<ICMS>" + c.icms + "</ICMS>")));
    // For the CSOSN variant the expected CST is cstVazio. The table of checks further down depends
    // on that mark to tell which of the two codes a note uses.
    EXPECT_EQ(nfe.det.Items(0)->imposto.ICMS.CST, c.cst) << c.icms;
  }
  TNFe sn;
  Ler(sn, Nota("4.00", Det("", "<ICMS><ICMSSN102><orig>2</orig><CSOSN>400</CSOSN></ICMSSN102></ICMS>")));
  EXPECT_EQ(sn.det.Items(0)->imposto.ICMS.CSOSN, core::TCSOSNIcms::csosn400);
  EXPECT_EQ(sn.det.Items(0)->imposto.ICMS.orig, core::TOrigemMercadoria::oeEstrangeiraAdquiridaBrasil);

  // A variant written with a prefix is not a variant.
  TNFe prefixo;
  // The variants are looked up by their plain names, so the vBC of 5 inside n:ICMS00 is not read
  // and the base stays at zero.
  Ler(prefixo, Nota("4.00", Det("", "<ICMS xmlns:n=\"urn:n\"><n:ICMS00><CST>00</CST><vBC>5</vBC></n:ICMS00></ICMS>")));
  EXPECT_EQ(prefixo.det.Items(0)->imposto.ICMS.vBC, Currency());
}

TEST(TNFeXmlReaderTest, ValoresDoICMSEMotivoDaReducao) {
  TNFe nfe;
  nfe.det.New();  // a note read into a used model: the new item is the second
  Ler(nfe, Nota("4.00", Det("", "<ICMS><ICMS10><orig>0</orig><CST>10</CST><modBC>3</modBC><vBC>100.00</vBC>"
                                "<pICMS>18.00</pICMS><vICMS>18.00</vICMS><modBCST>4</modBCST><vBCST>120</vBCST>"
                                "<pDif>33.3333</pDif><pRedAdRem>10.00</pRedAdRem><motRedAdRem>9</motRedAdRem>"
                                "<indDeduzDeson>1</indDeduzDeson></ICMS10></ICMS>")));
  // Index 1, because a read adds items after those already in det. This list is not emptied first,
  // unlike the payment, volume and duplicate lists in the tests below.
  const TICMS& i = nfe.det.Items(1)->imposto.ICMS;
  // The number follows the position in the whole list, so the first item of the document becomes
  // 2.
  EXPECT_EQ(nfe.det.Items(1)->prod.nItem, 2);
  EXPECT_EQ(i.CST, core::TCSTIcms::cst10);
  EXPECT_EQ(convNFe::ModBCToStr(i.modBC), "3");
  EXPECT_EQ(i.vBC, Currency::FromInt(100));
  EXPECT_EQ(i.vICMS, Currency::FromInt(18));
  EXPECT_EQ(convNFe::ModBCSTToStr(i.modBCST), "4");
  EXPECT_EQ(i.pDif, Currency::FromDouble(33.3333));
  // motRedAdRem is taken here because pRedAdRem is 10. The second note below has the same reason
  // code with a reduction of 0, and there the code is ignored.
  EXPECT_EQ(convNFe::MotRedAdRemToStr(i.motRedAdRem), "9");
  EXPECT_EQ(i.indDeduzDeson, TIndicadorEx::tieSim);

  TNFe semReducao;
  TDetCollectionItem& antes = *semReducao.det.New();
  antes.imposto.ICMS.motRedAdRem = convNFe::TmotRedAdRem{};
  // The reason has a meaning only beside a reduction, so with pRedAdRem at 0 the code 9 must leave
  // the field at its initial value.
  Ler(semReducao, Nota("4.00", Det("", "<ICMS><ICMS61><pRedAdRem>0</pRedAdRem><motRedAdRem>9</motRedAdRem>"
                                       "</ICMS61></ICMS>")));
  EXPECT_EQ(semReducao.det.Items(1)->imposto.ICMS.motRedAdRem, convNFe::TmotRedAdRem{});
  // With no tag the indicator becomes tieNenhum, distinct from an informed yes or no.
  EXPECT_EQ(semReducao.det.Items(1)->imposto.ICMS.indDeduzDeson, TIndicadorEx::tieNenhum);
}

// An IPI group that has cEnq but neither a taxed nor an untaxed child gives no CST. The reader
// then picks one according to the note's tpNF, so ide has to be read before the items.
TEST(TNFeXmlReaderTest, IPIPadraoPeloTipoDaNota) {
  const std::string det = Det("", "<IPI><cEnq>999</cEnq></IPI>");
  TNFe saida;
  Ler(saida, Nota("4.00", "<ide><tpNF>1</tpNF></ide>" + det));
  EXPECT_EQ(convNFe::CSTIPIToStr(saida.det.Items(0)->imposto.IPI.CST), "03");
  EXPECT_EQ(saida.det.Items(0)->imposto.IPI.cEnq, "999");
  TNFe entrada;
  Ler(entrada, Nota("4.00", "<ide><tpNF>0</tpNF></ide>" + det));
  EXPECT_EQ(convNFe::CSTIPIToStr(entrada.det.Items(0)->imposto.IPI.CST), "53");

  TNFe trib;
  // With an IPITrib child the CST comes from the document and the choice by tpNF no longer
  // applies.
  Ler(trib, Nota("4.00", Det("", "<IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>10</vBC><pIPI>5</pIPI>"
                                 "<vIPI>0.50</vIPI></IPITrib></IPI>")));
  EXPECT_EQ(convNFe::CSTIPIToStr(trib.det.Items(0)->imposto.IPI.CST), "50");
  EXPECT_EQ(trib.det.Items(0)->imposto.IPI.vIPI, Currency::FromDouble(0.5));
}

// Fills the remaining tax groups of one item, along with the groups that stand beside imposto, to
// show that each value lands in its own field. vBC, for instance, occurs in several groups with
// different amounts.
TEST(TNFeXmlReaderTest, PISCOFINSISSQNEDemaisGruposDoItem) {
  TNFe nfe;
  Ler(nfe, Nota("4.00",
                Det("", "<vTotTrib>1.11</vTotTrib>"
                        "<PIS><PISAliq><CST>01</CST><vBC>10</vBC><pPIS>1.65</pPIS><vPIS>0.17</vPIS></PISAliq>"
                        "<PISOutr><CST>99</CST><vBC>20</vBC><pPIS>2</pPIS><vPIS>0.40</vPIS></PISOutr></PIS>"
                        "<PISST><vPIS>3</vPIS><indSomaPISST>1</indSomaPISST></PISST>"
                        "<COFINS><COFINSNT><CST>06</CST></COFINSNT></COFINS>"
                        "<II><vBC>50</vBC><vII>5</vII></II>"
                        "<ISSQN><vBC>100</vBC><vAliq>5</vAliq><vISSQN>5</vISSQN><cMunFG>3550308</cMunFG>"
                        "<cListServ>01.01</cListServ><indISS>1</indISS><indIncentivo>2</indIncentivo></ISSQN>"
                        "<ICMSUFDest><vBCUFDest>10</vBCUFDest><vICMSUFRemet>0.5</vICMSUFRemet></ICMSUFDest>"
                        "<IS><CSTIS>000</CSTIS><vBCIS>10</vBCIS><qTrib>1.5</qTrib><vIS>1</vIS></IS>",
                    "<impostoDevol><pDevol>50.00</pDevol><IPI><vIPIDevol>2.50</vIPIDevol></IPI></impostoDevol>"
                    "<obsItem><obsCont><xTexto>T1</xTexto></obsCont><obsFisco xCampo=\"F\"><xTexto>T2</xTexto>"
                    "</obsFisco></obsItem><vItem>12.34</vItem>"
                    "<DFeReferenciado><chaveAcesso>K</chaveAcesso><nItem>4</nItem></DFeReferenciado>")));
  const TDetCollectionItem& d = *nfe.det.Items(0);
  EXPECT_EQ(d.imposto.vTotTrib, Currency::FromDouble(1.11));
  // Two PIS variants are present, and the values of PISOutr are the ones that remain: 99, 20 and
  // 0.40 in place of 01, 10 and 0.17.
  EXPECT_EQ(conv::PISCSTToStr(d.imposto.PIS.CST), "99");
  EXPECT_EQ(d.imposto.PIS.vBC, Currency::FromInt(20));
  EXPECT_EQ(d.imposto.PIS.vPIS, Currency::FromDouble(0.4));
  EXPECT_EQ(d.imposto.PISST.vPIS, Currency::FromInt(3));
  EXPECT_EQ(convNFe::IndSomaPISSTToStr(d.imposto.PISST.indSomaPISST), "1");
  EXPECT_EQ(conv::COFINSCSTToStr(d.imposto.COFINS.CST), "06");
  EXPECT_EQ(d.imposto.II.vII, Currency::FromInt(5));
  EXPECT_EQ(d.imposto.ISSQN.cMunFG, 3550308);
  EXPECT_EQ(d.imposto.ISSQN.cListServ, "01.01");
  EXPECT_EQ(d.imposto.ISSQN.indIncentivo, core::TindIncentivo::iiNao);
  EXPECT_EQ(d.imposto.ICMSUFDest.vICMSUFRemet, Currency::FromDouble(0.5));
  EXPECT_EQ(d.imposto.IS.CSTIS, "000");
  EXPECT_DOUBLE_EQ(d.imposto.IS.qTrib, 1.5);
  // pDevol and vIPIDevol are stored directly in the item, although in the document they lie inside
  // impostoDevol, the second one level deeper in its IPI group.
  EXPECT_EQ(d.pDevol, Currency::FromInt(50));
  EXPECT_EQ(d.vIPIDevol, Currency::FromDouble(2.5));
  // The obsCont element has no xCampo attribute; this gives an empty name and the text is still
  // read.
  EXPECT_EQ(d.obsCont.xCampo, "");
  EXPECT_EQ(d.obsCont.xTexto, "T1");
  EXPECT_EQ(d.obsFisco.xCampo, "F");
  EXPECT_EQ(d.vItem, Currency::FromDouble(12.34));
  EXPECT_EQ(d.DFeReferenciado.chaveAcesso, "K");
  EXPECT_EQ(d.DFeReferenciado.nItem, 4);
}

// ---------------------------------------------------------------------------
// Totals, transport, billing, payment and the closing groups

TEST(TNFeXmlReaderTest, PagamentoPorVersao) {
  const std::string pag400 =
      "<pag><detPag><indPag>0</indPag><tPag>03</tPag><vPag>10.00</vPag><card><tpIntegra>1</tpIntegra>"
      "<tBand>02</tBand><cAut>A1</cAut></card></detPag><detPag><tPag>01</tPag><vPag>5</vPag></detPag>"
      "<vTroco>1.50</vTroco></pag>";
  TNFe v4;
  // An entry left over from earlier use. The count of 2 below shows that the list is emptied
  // before the two payments of the document go in.
  v4.pag.New();
  Ler(v4, Nota("4.00", pag400));
  ASSERT_EQ(v4.pag.Count(), 2);
  EXPECT_EQ(v4.pag.vTroco, Currency::FromDouble(1.5));
  EXPECT_EQ(v4.pag.Items(0)->tPag, convNFe::TvknFormaPagamento::fpCartaoCredito);
  EXPECT_EQ(v4.pag.Items(0)->indPag, TvknIndicadorPagamento::ipVista);
  EXPECT_EQ(v4.pag.Items(0)->tpIntegra, core::TtpIntegra::tiPagIntegrado);
  EXPECT_EQ(v4.pag.Items(0)->tBand, convNFe::TvknBandeiraCartao::bcMasterCard);
  // The second payment has no card group, so its brand is bcNenhum and does not repeat the one of
  // the payment before it.
  EXPECT_EQ(v4.pag.Items(1)->tBand, convNFe::TvknBandeiraCartao::bcNenhum);
  EXPECT_EQ(v4.pag.Items(1)->vPag, Currency::FromInt(5));

  TNFe semPag;
  // Under 4.00 the list is emptied even when the note has no pag element, so old payments cannot
  // be taken for the new note's.
  semPag.pag.New();
  Ler(semPag, Nota("4.00", ""));
  EXPECT_EQ(semPag.pag.Count(), 0);

  TNFe v3;
  Ler(v3, Nota("3.10", "<pag><tPag>01</tPag><vPag>1</vPag></pag><pag><tPag>04</tPag><vPag>2</vPag></pag>"));
  ASSERT_EQ(v3.pag.Count(), 2);
  EXPECT_EQ(v3.pag.Items(1)->tPag, convNFe::TvknFormaPagamento::fpCartaoDebito);

  TNFe v2;
  // Under 2.00 the list is not even emptied: the mark stays and the payments in the text are
  // ignored.
  v2.pag.New()->xPag = "MANTIDO";
  Ler(v2, Nota("2.00", pag400));
  ASSERT_EQ(v2.pag.Count(), 1);
  EXPECT_EQ(v2.pag.Items(0)->xPag, "MANTIDO");

  TNFe ruim;
  EXPECT_EQ(ErroAoLer(ruim, Nota("4.00", "<pag><detPag><indPag>7</indPag></detPag></pag>")),
            "Valor string inválido para TvknIndicadorPagamento: 7");
}

// The lists are given entries beforehand, and each count below must match the document alone.
// These groups replace their lists, whereas det adds to what is there.
TEST(TNFeXmlReaderTest, CobrancaTransporteESubstituicaoDasListas) {
  TNFe nfe;
  nfe.transp.vol.New();
  nfe.transp.vol.New();
  nfe.transp.reboque.New();
  nfe.infAdic.obsCont.New();
  nfe.cobr.dup.New();
  Ler(nfe, Nota("4.00",
                "<transp><modFrete>1</modFrete><transporta><CPF>12345678909</CPF><xNome>T &amp;amp; C</xNome>"
                "</transporta><retTransp><vServ>10</vServ><CFOP>5353</CFOP><cMunFG>3550308</cMunFG></retTransp>"
                "<veicTransp><placa>ABC1234</placa></veicTransp>"
                "<vol><qVol>2</qVol><esp>CX</esp><pesoL>1.234</pesoL><lacres><nLacre>L1</nLacre></lacres>"
                "<lacres><nLacre>L2</nLacre></lacres></vol></transp>"
                "<cobr xmlns:c=\"urn:c\"><c:fat><nFat>F1</nFat><vLiq>9.00</vLiq></c:fat><c:dup><nDup>X</nDup></c:dup>"
                "</cobr><infAdic><infCpl>obs</infCpl><obsCont><xTexto>sem campo</xTexto></obsCont>"
                "<procRef><nProc>P1</nProc><indProc>0</indProc></procRef></infAdic>"));
  EXPECT_EQ(nfe.transp.modFrete, convNFe::TvknModalidadeFrete::mfContaDestinatario);
  EXPECT_EQ(nfe.transp.transporta.CNPJCPF, "12345678909");
  // Like the issuer's name, the carrier's name is escaped twice in the text and comes out with a
  // plain "&".
  EXPECT_EQ(nfe.transp.transporta.xNome, "T & C");
  EXPECT_EQ(nfe.transp.retTransp.cMunFG, 3550308);
  EXPECT_EQ(nfe.transp.veicTransp.placa, "ABC1234");
  // The document has no reboque, so the entry added beforehand must be gone.
  EXPECT_EQ(nfe.transp.reboque.Count(), 0);
  ASSERT_EQ(nfe.transp.vol.Count(), 1);
  EXPECT_EQ(nfe.transp.vol.Items(0)->pesoL, Currency::FromDouble(1.234));
  // The seals belong to their volume: both lacres elements go into the list of the single vol.
  ASSERT_EQ(nfe.transp.vol.Items(0)->lacres.Count(), 2);
  EXPECT_EQ(nfe.transp.vol.Items(0)->lacres.Items(1)->nLacre, "L2");
  // A prefixed fat is found by local name; a prefixed dup is not a dup.
  EXPECT_EQ(nfe.cobr.fat.nFat, "F1");
  EXPECT_EQ(nfe.cobr.fat.vLiq, Currency::FromInt(9));
  EXPECT_EQ(nfe.cobr.dup.Count(), 0);
  ASSERT_EQ(nfe.infAdic.obsCont.Count(), 1);
  // The xCampo attribute is missing; the entry is kept with an empty name and is not dropped.
  EXPECT_EQ(nfe.infAdic.obsCont.Items(0)->xCampo, "");
  EXPECT_EQ(nfe.infAdic.obsCont.Items(0)->xTexto, "sem campo");
  EXPECT_EQ(nfe.infAdic.procRef.Items(0)->nProc, "P1");
}

// The totals are the same text under both versions. vServ is read in either, while dCompet and
// vISSRet are read from 3.10 on.
TEST(TNFeXmlReaderTest, TotaisISSQNPorVersao) {
  const std::string total =
      "<total><ICMSTot><vBC>1</vBC><vNF>99.90</vNF><qBCMono>2.5</qBCMono></ICMSTot>"
      "<ISSQNtot><vServ>10</vServ><dCompet>2024-03-01</dCompet><vISSRet>1</vISSRet><cRegTrib></cRegTrib></ISSQNtot>"
      "<retTrib><vIRRF>0.15</vIRRF></retTrib><vNFTot>100.5</vNFTot></total>";
  TNFe v2;
  Ler(v2, Nota("2.00", total));
  EXPECT_EQ(v2.total.ISSQNtot.vServ, Currency::FromInt(10));
  // The date is in the text as 2024-03-01, yet under 2.00 it stays at 0, the value of a date not
  // informed.
  EXPECT_EQ(v2.total.ISSQNtot.dCompet, 0);
  EXPECT_EQ(v2.total.ISSQNtot.vISSRet, Currency());

  TNFe v3;
  Ler(v3, Nota("3.10", total));
  EXPECT_EQ(v3.total.ISSQNtot.dCompet, EncodeDate(2024, 3, 1));
  // The cRegTrib tag is present but empty, which is taken as no regime and not as a code outside
  // the table.
  EXPECT_EQ(v3.total.ISSQNtot.cRegTrib, core::TRegTribISSQN::RTISSNenhum);
  EXPECT_EQ(v3.total.ICMSTot.vNF, Currency::FromDouble(99.9));
  EXPECT_EQ(v3.total.ICMSTot.qBCMono, Currency::FromDouble(2.5));
  EXPECT_EQ(v3.total.retTrib.vIRRF, Currency::FromDouble(0.15));
  EXPECT_DOUBLE_EQ(v3.total.vNFTot, 100.5);
}

// infNFeSupl and infPAA go in the third argument of Nota because they follow infNFe; the other
// groups are its children.
TEST(TNFeXmlReaderTest, GruposFinais) {
  TNFe nfe;
  Ler(nfe, Nota("4.00",
                "<infIntermed><CNPJ>1</CNPJ><idCadIntTran>LOJA</idCadIntTran></infIntermed>"
                "<exporta><UFSaidaPais>SP</UFSaidaPais><xLocExporta>Santos</xLocExporta></exporta>"
                "<compra><xPed>P</xPed></compra>"
                "<cana><safra>2024/2025</safra><qTotMes>1.0000000001</qTotMes><forDia dia=\"5\"><qtde>2.5</qtde>"
                "</forDia><deduc><xDed>D</xDed><vDed>1</vDed></deduc></cana>"
                "<infRespTec><CNPJ>2</CNPJ><idCSRT>01</idCSRT><hashCSRT>H</hashCSRT></infRespTec>",
                "<infNFeSupl><qrCode>&lt;![CDATA[https://q?p=1]]&gt;</qrCode><urlChave>u</urlChave></infNFeSupl>"
                "<infPAA><CNPJPAA>3</CNPJPAA><PAASignature><SignatureValue>S</SignatureValue>"
                "<RSAKeyValue><Modulus>M</Modulus><Exponent>AQAB</Exponent></RSAKeyValue></PAASignature></infPAA>"));
  EXPECT_EQ(nfe.infIntermed.idCadIntTran, "LOJA");
  EXPECT_EQ(nfe.exporta.xLocExporta, "Santos");
  EXPECT_EQ(nfe.exporta.UFEmbarq, "");
  EXPECT_EQ(nfe.compra.xPed, "P");
  // The monthly quantity is a double, so that its ten decimals are not cut.
  EXPECT_DOUBLE_EQ(nfe.cana.qTotMes, 1.0000000001);
  ASSERT_EQ(nfe.cana.forDia.Count(), 1);
  EXPECT_EQ(nfe.cana.forDia.Items(0)->dia, 5);
  EXPECT_EQ(nfe.cana.deduc.Items(0)->xDed, "D");
  // Read as a number, so "01" becomes 1.
  EXPECT_EQ(nfe.infRespTec.idCSRT, 1);
  // In the document the CDATA marks are escaped, so the parser hands them over as ordinary
  // characters. The reader strips them from both ends and keeps the address between them.
  EXPECT_EQ(nfe.infNFeSupl.qrCode, "https://q?p=1");
  EXPECT_EQ(nfe.infNFeSupl.urlChave, "u");
  EXPECT_EQ(nfe.infPAA.CNPJPAA, "3");
  EXPECT_EQ(nfe.infPAA.SignatureValue, "S");
  EXPECT_EQ(nfe.infPAA.Exponent, "AQAB");

  TNFe ruim;
  // dia is an attribute converted strictly: neither a letter nor a missing attribute is read as 0.
  // Other numbers that are missing, such as nBomba in the fuel group, do become 0.
  EXPECT_EQ(ErroAoLer(ruim, Nota("4.00", "<cana><forDia dia=\"x\"/></cana>")), "\"x\" is an invalid integer");
  TNFe semDia;
  EXPECT_EQ(ErroAoLer(semDia, Nota("4.00", "<cana><forDia/></cana>")), "\"\" is an invalid integer");
}

// ---------------------------------------------------------------------------
// Tax-reform groups

TEST(TNFeXmlReaderTest, GruposDaReformaDoItem) {
  // The item put in beforehand keeps its own mark, and the document's item goes to index 1. A
  // group written to the wrong item would show in the first check.
  TNFe nfe;
  TDetCollectionItem& antigo = *nfe.det.New();
  antigo.imposto.IBSCBS.cClassTrib = "SEM IBSCBS";
  Ler(nfe, Nota("4.00",
                Det("", "<IBSCBS><CST>000</CST><cClassTrib>000001</cClassTrib><indDoacao>1</indDoacao>"
                        "<gIBSCBS><vBC>100.00</vBC><gIBSUF><pIBSUF>0.1000</pIBSUF><vIBSUF>0.10</vIBSUF></gIBSUF>"
                        "<gIBSMun><pIBSMun>0.05</pIBSMun><gDif><pDif>10</pDif><vDif>0.01</vDif></gDif>"
                        "<vIBSMun>0.04</vIBSMun></gIBSMun><vIBS>0.14</vIBS>"
                        "<gCBS><pCBS>0.9</pCBS><gRed><pRedAliq>60</pRedAliq><pAliqEfet>0.36</pAliqEfet></gRed>"
                        "<vCBS>0.36</vCBS></gCBS><gTribRegular><CSTReg>200</CSTReg><vTribRegCBS>1.5</vTribRegCBS>"
                        "</gTribRegular></gIBSCBS>"
                        "<gAjusteCompet><competApur>2026-03</competApur><vIBS>1</vIBS></gAjusteCompet>"
                        "<gCredPresOper><vBCCredPres>10</vBCCredPres><cCredPres>01</cCredPres>"
                        "<gCBSCredPres><pCredPres>1</pCredPres><vCredPres>0.1</vCredPres></gCBSCredPres>"
                        "</gCredPresOper>"
                        "<gCredPresIBSZFM><competApur>2026-12</competApur><tpCredPresIBSZFM>2</tpCredPresIBSZFM>"
                        "<vCredPresIBSZFM>3</vCredPresIBSZFM></gCredPresIBSZFM></IBSCBS>")));
  EXPECT_EQ(nfe.det.Items(0)->imposto.IBSCBS.cClassTrib, "SEM IBSCBS");
  const TIBSCBS& g = nfe.det.Items(1)->imposto.IBSCBS;
  EXPECT_EQ(g.CST, core::TCSTIBSCBS::cst000);
  EXPECT_EQ(g.cClassTrib, "000001");
  EXPECT_EQ(g.indDoacao, TIndicadorEx::tieSim);
  EXPECT_DOUBLE_EQ(g.gIBSCBS.vBC, 100);
  EXPECT_DOUBLE_EQ(g.gIBSCBS.gIBSUF.pIBSUF, 0.1);
  // gDif is given for the municipality alone. The 10 must stay there, and the state's gDif must
  // read 0, although both groups have the same structure.
  EXPECT_DOUBLE_EQ(g.gIBSCBS.gIBSMun.gDif.pDif, 10);
  EXPECT_DOUBLE_EQ(g.gIBSCBS.gIBSUF.gDif.pDif, 0);
  EXPECT_DOUBLE_EQ(g.gIBSCBS.vIBS, 0.14);
  EXPECT_DOUBLE_EQ(g.gIBSCBS.gCBS.gRed.pAliqEfet, 0.36);
  EXPECT_EQ(g.gIBSCBS.gTribRegular.CSTReg, core::TCSTIBSCBS::cst200);
  EXPECT_DOUBLE_EQ(g.gIBSCBS.gTribRegular.vTribRegCBS, 1.5);
  // The period has only a year and a month, and it is stored as the first day of that month:
  // 2026-03 becomes 1 March 2026.
  EXPECT_EQ(g.gAjusteCompet.competApur, EncodeDate(2026, 3, 1));
  EXPECT_EQ(g.gCredPresOper.cCredPres, core::TcCredPres::cp01);
  EXPECT_DOUBLE_EQ(g.gCredPresOper.gCBSCredPres.vCredPres, 0.1);
  // Only the CBS half of the credit is in the text, so the IBS half, with the same field names,
  // stays at 0.
  EXPECT_DOUBLE_EQ(g.gCredPresOper.gIBSCredPres.vCredPres, 0);
  EXPECT_EQ(g.gCredPresIBSZFM.competApur, EncodeDate(2026, 12, 1));
  EXPECT_EQ(g.gCredPresIBSZFM.tpCredPresIBSZFM, convNFe::TTpCredPresIBSZFM::tcpBensCapital);
  // The single-phase group is absent from the document and its totals stay at zero.
  EXPECT_DOUBLE_EQ(g.gIBSCBSMono.vTotIBSMonoItem, 0);
}

// Codes outside their tables stop the read with a message naming the type. A gAjusteCompet without
// competApur is an error as well, so here a missing period is not taken as an empty date.
TEST(TNFeXmlReaderTest, ErrosDaReforma) {
  const CasoErro casos[] = {
      {"CST", Nota("4.00", Det("", "<IBSCBS><CST>999</CST></IBSCBS>")), "Valor string inválido para TCSTIBSCBS: 999"},
      {"cCredPres", Nota("4.00", Det("", "<IBSCBS><gCredPresOper><cCredPres>77</cCredPres></gCredPresOper></IBSCBS>")),
       "Valor string inválido para TcCredPres: 77"},
      {"competApur ausente", Nota("4.00", Det("", "<IBSCBS><gAjusteCompet><vIBS>1</vIBS></gAjusteCompet></IBSCBS>")),
       ""},
  };
  for (const auto& c : casos) {
    TNFe nfe;
    const std::string erro = ErroAoLer(nfe, c.xml);
    // An empty expected message asks for any error at all, since here the wording is not fixed.
    if (c.mensagem.empty()) EXPECT_NE(erro, "(sem erro)") << c.nome;
    else EXPECT_EQ(erro, c.mensagem) << c.nome;
  }
}

// The gIBS, gCBS and gEstornoCred groups share names such as vCredPres and vDif at several levels,
// so the amounts differ in order to show where each one goes.
TEST(TNFeXmlReaderTest, TotaisDaReforma) {
  TNFe nfe;
  // A mark in a group the document does not have. It is still 42 after the read, so an absent
  // gMono is skipped and not reset to zero.
  nfe.total.IBSCBSTot.gMono.vIBSMono = 42;
  Ler(nfe, Nota("4.00", "<total><ISTot><vIS>2.5</vIS></ISTot><IBSCBSTot><vBCIBSCBS>100</vBCIBSCBS>"
                        "<gIBS><gIBSUF><vDif>1</vDif><vIBSUF>0.1</vIBSUF></gIBSUF><gIBSMun><vIBSMun>0.05</vIBSMun>"
                        "</gIBSMun><vIBS>0.15</vIBS><vCredPres>0.2</vCredPres></gIBS>"
                        "<gCBS><vCBS>0.9</vCBS><vCredPresCondSus>0.3</vCredPresCondSus></gCBS>"
                        "<gEstornoCred><vIBSEstCred>4</vIBSEstCred><vCBSEstCred>5</vCBSEstCred></gEstornoCred>"
                        "</IBSCBSTot></total>"));
  const TIBSCBSTot& t = nfe.total.IBSCBSTot;
  EXPECT_DOUBLE_EQ(nfe.total.ISTot.vIS, 2.5);
  EXPECT_DOUBLE_EQ(t.vBCIBSCBS, 100);
  EXPECT_DOUBLE_EQ(t.gIBS.gIBSUF.vDif, 1);
  EXPECT_DOUBLE_EQ(t.gIBS.gIBSMun.vIBSMun, 0.05);
  EXPECT_DOUBLE_EQ(t.gIBS.vCredPres, 0.2);
  EXPECT_DOUBLE_EQ(t.gCBS.vCredPresCondSus, 0.3);
  EXPECT_DOUBLE_EQ(t.gEstornoCred.vCBSEstCred, 5);
  EXPECT_DOUBLE_EQ(t.gMono.vIBSMono, 42);
}

// ---------------------------------------------------------------------------
// Published samples, judged by xmllint

// Codes are compared only where the document has them: an absent code
// keeps the model's default member.
enum class TTipoVerificacao { Texto, Numero, Codigo };
// Short names for the table below. Texto compares trimmed text, Numero compares values within
// 1e-9, and Codigo compares like Texto but is skipped when the document has no such element.
constexpr auto Texto = TTipoVerificacao::Texto;
constexpr auto Numero = TTipoVerificacao::Numero;
constexpr auto Codigo = TTipoVerificacao::Codigo;

struct Verificacao {
  const char* caminho;  // from the NFe element, or absolute when it starts with "//"
  TTipoVerificacao tipo;
  // Gives the model's value as text. For a Numero row it has to be text that std::stod accepts,
  // because the comparison converts it back.
  std::function<std::string(const TNFe&)> valor;
};

// std::to_string writes six decimals, so 1.5 becomes "1.500000". A digit beyond the sixth is lost,
// which matters when a row is added for a field with finer values, since the comparison allows a
// difference of 1e-9.
std::string Num(double v) { return std::to_string(v); }
std::string Num(Currency v) { return std::to_string(v.ToDouble()); }

// Needs a note with at least one item, as it does not look at the count.
const TDetCollectionItem& Item1(const TNFe& n) { return *n.det.Items(0); }

// Pairs an XPath with the model field that must hold the same value. The order of the rows
// matters: ConfereAmostras asks xmllint for the paths in this order and matches the answers by
// index. The table is built on the first call and shared by all later ones.
const std::vector<Verificacao>& Verificacoes() {
  static const std::vector<Verificacao> v = {
      {"infNFe/@Id", Texto, [](const TNFe& n) { return n.infNFe.Id; }},
      {"infNFe/@versao", Numero, [](const TNFe& n) { return Num(n.infNFe.versao); }},
      {"infNFe/ide/cUF", Numero, [](const TNFe& n) { return Num(n.ide.cUF); }},
      {"infNFe/ide/cNF", Numero, [](const TNFe& n) { return Num(n.ide.cNF); }},
      {"infNFe/ide/natOp", Texto, [](const TNFe& n) { return n.ide.natOp; }},
      {"infNFe/ide/mod", Numero, [](const TNFe& n) { return Num(n.ide.mod); }},
      {"infNFe/ide/serie", Numero, [](const TNFe& n) { return Num(n.ide.serie); }},
      {"infNFe/ide/nNF", Numero, [](const TNFe& n) { return Num(n.ide.nNF); }},
      {"infNFe/ide/tpNF", Codigo, [](const TNFe& n) { return conv::TpNFToStr(n.ide.tpNF); }},
      {"infNFe/ide/idDest", Codigo, [](const TNFe& n) { return convNFe::DestinoOperacaoToStr(n.ide.idDest); }},
      {"infNFe/ide/cMunFG", Numero, [](const TNFe& n) { return Num(n.ide.cMunFG); }},
      {"infNFe/ide/tpImp", Codigo, [](const TNFe& n) { return conv::TpImpToStr(n.ide.tpImp); }},
      {"infNFe/ide/tpEmis", Codigo, [](const TNFe& n) { return conv::TpEmisToStr(n.ide.tpEmis); }},
      {"infNFe/ide/cDV", Numero, [](const TNFe& n) { return Num(n.ide.cDV); }},
      {"infNFe/ide/tpAmb", Codigo, [](const TNFe& n) { return conv::TpAmbToStr(n.ide.tpAmb); }},
      {"infNFe/ide/finNFe", Codigo, [](const TNFe& n) { return convNFe::FinalidadeNFeToStr(n.ide.finNFe); }},
      {"infNFe/ide/indFinal", Codigo, [](const TNFe& n) { return convNFe::ConsumidorFinalToStr(n.ide.indFinal); }},
      {"infNFe/ide/indPres", Codigo, [](const TNFe& n) { return convNFe::PresencaCompradorToStr(n.ide.indPres); }},
      {"infNFe/ide/procEmi", Codigo, [](const TNFe& n) { return conv::ProcEmiToStr(n.ide.procEmi); }},
      {"infNFe/ide/verProc", Texto, [](const TNFe& n) { return n.ide.verProc; }},
      {"infNFe/emit/CNPJ|infNFe/emit/CPF", Texto, [](const TNFe& n) { return n.emit.CNPJCPF; }},
      {"infNFe/emit/xNome", Texto, [](const TNFe& n) { return n.emit.xNome; }},
      {"infNFe/emit/IE", Texto, [](const TNFe& n) { return n.emit.IE; }},
      {"infNFe/emit/CRT", Codigo, [](const TNFe& n) { return convNFe::CRTToStr(n.emit.CRT); }},
      {"infNFe/emit/enderEmit/xLgr", Texto, [](const TNFe& n) { return n.emit.enderEmit.xLgr; }},
      {"infNFe/emit/enderEmit/cMun", Numero, [](const TNFe& n) { return Num(n.emit.enderEmit.cMun); }},
      {"infNFe/emit/enderEmit/UF", Texto, [](const TNFe& n) { return n.emit.enderEmit.UF; }},
      {"infNFe/emit/enderEmit/CEP", Numero, [](const TNFe& n) { return Num(n.emit.enderEmit.CEP); }},
      {"infNFe/dest/CNPJ|infNFe/dest/CPF", Texto, [](const TNFe& n) { return n.dest.CNPJCPF; }},
      {"infNFe/dest/xNome", Texto, [](const TNFe& n) { return n.dest.xNome; }},
      {"infNFe/dest/enderDest/xMun", Texto, [](const TNFe& n) { return n.dest.enderDest.xMun; }},
      {"count(infNFe/det)", Numero, [](const TNFe& n) { return Num(n.det.Count()); }},
      {"infNFe/det[1]/prod/cProd", Texto, [](const TNFe& n) { return Item1(n).prod.cProd; }},
      {"infNFe/det[1]/prod/cEAN", Texto, [](const TNFe& n) { return Item1(n).prod.cEAN; }},
      {"infNFe/det[1]/prod/xProd", Texto, [](const TNFe& n) { return Item1(n).prod.xProd; }},
      {"infNFe/det[1]/prod/NCM", Texto, [](const TNFe& n) { return Item1(n).prod.NCM; }},
      {"infNFe/det[1]/prod/CFOP", Texto, [](const TNFe& n) { return Item1(n).prod.CFOP; }},
      {"infNFe/det[1]/prod/uCom", Texto, [](const TNFe& n) { return Item1(n).prod.uCom; }},
      {"infNFe/det[1]/prod/qCom", Numero, [](const TNFe& n) { return Num(Item1(n).prod.qCom); }},
      {"infNFe/det[1]/prod/vUnCom", Numero, [](const TNFe& n) { return Num(Item1(n).prod.vUnCom); }},
      {"infNFe/det[1]/prod/vProd", Numero, [](const TNFe& n) { return Num(Item1(n).prod.vProd); }},
      {"infNFe/det[1]/prod/indTot", Codigo, [](const TNFe& n) { return convNFe::IndTotToStr(Item1(n).prod.indTot); }},
      {"infNFe/det[1]/imposto/ICMS/*[1]/orig", Codigo,
       [](const TNFe& n) { return conv::OrigToStr(Item1(n).imposto.ICMS.orig); }},
      {"infNFe/det[1]/imposto/ICMS/*[1]/CST|infNFe/det[1]/imposto/ICMS/*[1]/CSOSN", Codigo,
       [](const TNFe& n) {
         const TICMS& i = Item1(n).imposto.ICMS;
         // The XPath takes whichever of CST and CSOSN the variant has. The model marks a CSOSN
         // note with cstVazio, so that value decides which code is turned into text.
         return i.CST != core::TCSTIcms::cstVazio ? conv::ICMSCSTToStr(i.CST) : conv::CSOSNToStr(i.CSOSN);
       }},
      {"infNFe/det[1]/imposto/ICMS/*[1]/vBC", Numero, [](const TNFe& n) { return Num(Item1(n).imposto.ICMS.vBC); }},
      {"infNFe/det[1]/imposto/ICMS/*[1]/vICMS", Numero, [](const TNFe& n) { return Num(Item1(n).imposto.ICMS.vICMS); }},
      {"infNFe/det[1]/imposto/IPI/*/vIPI", Numero, [](const TNFe& n) { return Num(Item1(n).imposto.IPI.vIPI); }},
      {"infNFe/det[1]/imposto/PIS/*[1]/CST", Codigo,
       [](const TNFe& n) { return conv::PISCSTToStr(Item1(n).imposto.PIS.CST); }},
      {"infNFe/det[1]/imposto/PIS/*[1]/vPIS", Numero, [](const TNFe& n) { return Num(Item1(n).imposto.PIS.vPIS); }},
      {"infNFe/det[1]/imposto/COFINS/*[1]/vCOFINS", Numero,
       [](const TNFe& n) { return Num(Item1(n).imposto.COFINS.vCOFINS); }},
      {"infNFe/det[1]/imposto/ICMSUFDest/vICMSUFDest", Numero,
       [](const TNFe& n) { return Num(Item1(n).imposto.ICMSUFDest.vICMSUFDest); }},
      {"infNFe/det[1]/prod/DI[1]/nDI", Texto,
       [](const TNFe& n) { return Item1(n).prod.DI.Count() ? Item1(n).prod.DI.Items(0)->nDI : ""; }},
      {"infNFe/total/ICMSTot/vBC", Numero, [](const TNFe& n) { return Num(n.total.ICMSTot.vBC); }},
      {"infNFe/total/ICMSTot/vICMS", Numero, [](const TNFe& n) { return Num(n.total.ICMSTot.vICMS); }},
      {"infNFe/total/ICMSTot/vProd", Numero, [](const TNFe& n) { return Num(n.total.ICMSTot.vProd); }},
      {"infNFe/total/ICMSTot/vFrete", Numero, [](const TNFe& n) { return Num(n.total.ICMSTot.vFrete); }},
      {"infNFe/total/ICMSTot/vDesc", Numero, [](const TNFe& n) { return Num(n.total.ICMSTot.vDesc); }},
      {"infNFe/total/ICMSTot/vIPI", Numero, [](const TNFe& n) { return Num(n.total.ICMSTot.vIPI); }},
      {"infNFe/total/ICMSTot/vNF", Numero, [](const TNFe& n) { return Num(n.total.ICMSTot.vNF); }},
      {"infNFe/total/ICMSTot/vTotTrib", Numero, [](const TNFe& n) { return Num(n.total.ICMSTot.vTotTrib); }},
      {"infNFe/transp/modFrete", Codigo,
       [](const TNFe& n) { return convNFe::ModalidadeFreteToStr(n.transp.modFrete); }},
      {"infNFe/transp/transporta/xNome", Texto, [](const TNFe& n) { return n.transp.transporta.xNome; }},
      {"count(infNFe/transp/vol)", Numero, [](const TNFe& n) { return Num(n.transp.vol.Count()); }},
      {"infNFe/transp/vol[1]/pesoB", Numero,
       [](const TNFe& n) { return n.transp.vol.Count() ? Num(n.transp.vol.Items(0)->pesoB) : Num(0); }},
      {"infNFe/cobr/fat/nFat", Texto, [](const TNFe& n) { return n.cobr.fat.nFat; }},
      {"count(infNFe/cobr/dup)", Numero, [](const TNFe& n) { return Num(n.cobr.dup.Count()); }},
      {"infNFe/cobr/dup[last()]/vDup", Numero,
       [](const TNFe& n) { return n.cobr.dup.Count() ? Num(n.cobr.dup.Items(n.cobr.dup.Count() - 1)->vDup) : Num(0); }},
      {"infNFe/cobr/dup[1]/dVenc", Texto,
       [](const TNFe& n) {
         // Without duplicates the XPath gives an empty string, so this must return one too.
         if (n.cobr.dup.Count() == 0) return std::string();
         int a, m, d;
         vero::rtl::DecodeDate(n.cobr.dup.Items(0)->dVenc, a, m, d);
         char b[16];
         // Rebuilds the form the document uses, so a date such as 5 March 2024 has to come out as
         // 2024-03-05, with its zeros.
         std::snprintf(b, sizeof b, "%04d-%02d-%02d", a, m, d);
         return std::string(b);
       }},
      {"count(infNFe/pag/detPag)", Numero, [](const TNFe& n) { return Num(n.pag.Count()); }},
      {"infNFe/pag/detPag[1]/tPag", Codigo,
       [](const TNFe& n) { return convNFe::FormaPagamentoToStr(n.pag.Items(0)->tPag); }},
      {"infNFe/pag/detPag[1]/vPag", Numero, [](const TNFe& n) { return Num(n.pag.Items(0)->vPag); }},
      {"infNFe/pag/vTroco", Numero, [](const TNFe& n) { return Num(n.pag.vTroco); }},
      {"infNFe/infAdic/infCpl", Texto, [](const TNFe& n) { return n.infAdic.infCpl; }},
      {"infNFe/infAdic/infAdFisco", Texto, [](const TNFe& n) { return n.infAdic.infAdFisco; }},
      {"infNFe/exporta/xLocExporta", Texto, [](const TNFe& n) { return n.exporta.xLocExporta; }},
      {"infNFe/infRespTec/CNPJ", Texto, [](const TNFe& n) { return n.infRespTec.CNPJ; }},
      {"infNFe/infRespTec/xContato", Texto, [](const TNFe& n) { return n.infRespTec.xContato; }},
      {"infNFeSupl/qrCode", Texto, [](const TNFe& n) { return n.infNFeSupl.qrCode; }},
      {"infNFeSupl/urlChave", Texto, [](const TNFe& n) { return n.infNFeSupl.urlChave; }},
      {"Signature/SignedInfo/Reference/@URI", Texto, [](const TNFe& n) { return n.Signature.URI; }},
      {"Signature/SignedInfo/Reference/DigestValue", Texto, [](const TNFe& n) { return n.Signature.DigestValue; }},
      {"//protNFe/infProt/nProt", Texto, [](const TNFe& n) { return n.procNFe.nProt; }},
      {"//protNFe/infProt/chNFe", Texto, [](const TNFe& n) { return n.procNFe.chNFe; }},
      {"//protNFe/infProt/cStat", Numero, [](const TNFe& n) { return Num(n.procNFe.cStat); }},
      {"//protNFe/infProt/digVal", Texto, [](const TNFe& n) { return n.procNFe.digVal; }},
  };
  return v;
}

// "a/b[1]/@c" as local-name steps below the note's NFe element; several
// alternatives joined by "|".
std::string XPathLocal(const std::string& caminho) {
  // Steps go by local name because xmllint --xpath offers no way to bind a prefix to the note's
  // namespace. Taking the first NFe at any depth serves both a bare note and one inside nfeProc.
  std::string prefixo = "(//*[local-name()='NFe'])[1]";
  std::string resto = caminho;
  std::string funcao;
  if (resto.rfind("count(", 0) == 0) {
    funcao = "count";
    // Removes the six characters of "count(" and the closing parenthesis: "count(infNFe/det)" has
    // 17 characters, and the 10 from position 6 on are "infNFe/det".
    resto = resto.substr(6, resto.size() - 7);
  }
  if (resto.rfind("//", 0) == 0) {
    // Each step adds its own slash, so a prefix of "/" makes the first step start with "//" and
    // search the whole document. protNFe needs this because it stands beside NFe, not below it.
    prefixo = "/";
    resto = resto.substr(2);
  }
  std::string saida;
  size_t inicio = 0;
  while (true) {
    const size_t barra = resto.find('|', inicio);
    const std::string alternativa = resto.substr(inicio, barra == std::string::npos ? std::string::npos : barra - inicio);
    std::string x = prefixo;
    size_t p = 0;
    // The last step ends at the end of the text; p then becomes size + 1 and the loop stops.
    while (p <= alternativa.size()) {
      size_t q = alternativa.find('/', p);
      if (q == std::string::npos) q = alternativa.size();
      std::string passo = alternativa.substr(p, q - p);
      std::string indice;
      if (auto b = passo.find('['); b != std::string::npos) {
        indice = passo.substr(b);
        passo = passo.substr(0, b);
      }
      // Attributes are named directly, as the ones in the table have no namespace, so "@Id"
      // becomes "/@Id".
      if (passo[0] == '@') x += "/" + passo;
      else if (passo == "*") x += "/*" + indice;
      else x += "/*[local-name()='" + passo + "']" + indice;
      p = q + 1;
    }
    if (!saida.empty()) saida += "|";
    saida += x;
    if (barra == std::string::npos) break;
    inicio = barra + 1;
  }
  if (funcao == "count") return "count(" + saida + ")";
  // Takes the first match in document order, or an empty string when there is none. For
  // "emit/CNPJ|emit/CPF" that is whichever of the two the note has.
  return "string((" + saida + ")[1])";
}

// Cuts blanks at both ends and keeps those inside. Text made of blanks alone gives an empty
// string, and this case returns early because there is no first character to count from. For "\n
// 35 \n" the first kept position is 2 and the last is 3, so two characters are taken.
std::string Aparado(const std::string& s) {
  const auto a = s.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(" \t\r\n") - a + 1);
}

// Every published note of the index that is a real document (no schema
// skeleton), or only those some schema package accepts.
int ConfereAmostras(bool SoValidas) {
  using namespace vero::documents::testes;
  vero::testsupport::TToolSandbox caixa("nfe-leitor");
  // Counts the samples read, so that the tests can demand a minimum; an empty index would
  // otherwise pass without checking anything.
  int lidas = 0;
  // Must not occur inside a checked value. If it did, the answer would split into too many pieces
  // and the size check below would report it.
  const std::string separador = "~|~";
  for (const LinhaIndice& linha : LerIndice()) {
    const std::string raiz = linha.at("root");
    if (raiz != "NFe" && raiz != "nfeProc") continue;
    if (linha.at("skeleton_from_xsd") == "True") continue;
    // The flag splits the samples into two sets with none in common. When true, a sample with an
    // empty xsd_valid_in is skipped; when false, a sample with a non-empty one is skipped, so that
    // only the notes no package accepts remain.
    if (SoValidas == Aparado(linha.at("xsd_valid_in")).empty()) continue;
    const std::string arquivo = PastaAmostras() + linha.at("path");
    SCOPED_TRACE(linha.at("path"));
    TNFe nfe;
    TNFeXmlReader leitor(&nfe);
    leitor.SetArquivo(LerArquivo(arquivo));
    EXPECT_TRUE(leitor.LerXml());
    ++lidas;

    // One xmllint run per sample: every checked path joined into one text.
    std::string expressao = "concat(''";
    // The separator also follows the last value, so each value ends with one and the line break
    // xmllint prints at the end falls outside them all. The empty string that opens concat lets
    // each path add its comma in the same way.
    for (const auto& v : Verificacoes()) expressao += ", " + XPathLocal(v.caminho) + ", '" + separador + "'";
    expressao += ")";
    // The expression contains single quotes around its names, so it goes to the shell in double
    // quotes.
    const std::string saida = caixa.Must("xmllint --xpath \"" + expressao + "\" '" + arquivo + "'");
    std::vector<std::string> valores;
    size_t p = 0;
    // Cuts at each separator and drops what comes after the last one. Absent elements still give
    // an empty piece, which keeps the indexes in step with the table.
    for (size_t q; (q = saida.find(separador, p)) != std::string::npos; p = q + separador.size())
      valores.push_back(saida.substr(p, q - p));
    EXPECT_EQ(valores.size(), Verificacoes().size());
    // Values and rows are matched by index, so with a different count the comparisons below would
    // pair unrelated fields.
    if (valores.size() != Verificacoes().size()) continue;

    for (size_t i = 0; i < valores.size(); ++i) {
      const Verificacao& v = Verificacoes()[i];
      const std::string esperado = Aparado(valores[i]);
      if (v.tipo == Codigo && esperado.empty()) continue;
      if (v.tipo == Numero) {
        // Rows for the first payment read entry 0 of the list without looking at its count, so
        // they are skipped when the note has no payments in the model. The count of detPag has a
        // row of its own and is still compared.
        if (std::string(v.caminho).find("detPag[1]") != std::string::npos && nfe.pag.Count() == 0) continue;
        double e = 0, lido = 0;
        // As the reader's integers: only the digits count.
        std::string digitos;
        // Characters other than digits and the point are dropped before conversion, and a text
        // left with no digits counts as 0, the value the model has for an absent number.
        for (char c : esperado)
          if ((c >= '0' && c <= '9') || c == '.') digitos += c;
        e = digitos.empty() ? 0 : std::stod(digitos);
        lido = std::stod(v.valor(nfe));
        // cNF 0 is kept as -2.
        if (std::string(v.caminho) == "infNFe/ide/cNF" && e == 0) EXPECT_EQ(lido, -2);
        else EXPECT_NEAR(lido, e, 1e-9) << v.caminho;
      } else {
        if (std::string(v.caminho).find("detPag[1]") != std::string::npos && nfe.pag.Count() == 0) continue;
        // Both sides are trimmed, so blanks around a value in a published sample do not count as a
        // difference.
        EXPECT_EQ(Aparado(v.valor(nfe)), esperado) << v.caminho;
      }
    }
  }
  return lidas;
}

// The minimum of 18 samples guards against an index or a filter that silently leaves out notes; a
// mismatch in a field is reported inside ConfereAmostras.
TEST(TNFeXmlReaderAmostrasTest, TodaAmostraValidaEhLidaEConfereComOXmllint) { EXPECT_GE(ConfereAmostras(true), 18); }

// The notes no package accepts (older layouts, anonymised or edited
// upstream) still read, and read what they hold.
TEST(TNFeXmlReaderAmostrasTest, AsDemaisNotasPublicadasTambem) { EXPECT_GE(ConfereAmostras(false), 10); }

}  // namespace
}  // namespace vero::documents::nfe
