// The readers of the authority's MDF-e answers (event, situation, manifests
// not closed) and the event model's look-ups. Answers are first judged by
// the published answer schemas, so the readers are tried on what the
// authority may send.

#include <gtest/gtest.h>

#include "documents/mdfe/RetEventoMDFe.h"
#include "documents/tests/mdfe/MDFeDeTeste.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::mdfe {
namespace {

using testes::ChaveDe;
using testes::kPL300a;
using E = TVozuTipoEvento;

// Starts with a space so that it can be joined directly to a root element's name. Declared once
// there, it is the default namespace of the elements nested inside, which is why the fragments
// built below declare none.
const std::string cNs = std::string(" xmlns=\"") + cMDFeNameSpace + "\"";
const std::string cChave = ChaveDe(58, 77);

// Builds the inner group of an event answer; the caller wraps it in retEventoMDFe. The reason text
// is made from cStat, so 631 gives "Motivo 631" and a test can tell which of two answers was kept.
// There is no CNPJDest here, and one check relies on that absence.
std::string InfEventoRet(int cStat, const std::string& nProt, const std::string& tpEvento) {
  return "<infEvento Id=\"ID" + nProt + "\"><tpAmb>2</tpAmb><verAplic>RS20240101</verAplic><cOrgao>35</cOrgao>"
         "<cStat>" + std::to_string(cStat) + "</cStat><xMotivo>Motivo " + std::to_string(cStat) + "</xMotivo>"
         "<chMDFe>" + cChave + "</chMDFe><tpEvento>" + tpEvento + "</tpEvento><xEvento>Encerramento</xEvento>"
         "<nSeqEvento>1</nSeqEvento><dhRegEvento>2024-01-16T09:16:00-03:00</dhRegEvento>"
         "<nProt>" + nProt + "</nProt></infEvento>";
}

// Returns an empty text when xmllint accepts the document, otherwise what it printed, so a failed
// comparison shows the schema errors. They go to standard error, hence the redirection; --nonet
// keeps xmllint off the network. AEsquema is put between single quotes for the shell, so the path
// must not hold one.
std::string Xmllint(const std::string& AXml, const std::string& AEsquema) {
  vero::testsupport::TToolSandbox caixa{"vero-mdfe-ret"};
  caixa.Write("r.xml", AXml);
  const auto r = caixa.Run("xmllint --nonet --noout --schema '" + AEsquema + "' r.xml 2>&1");
  return r.exitCode == 0 ? std::string() : r.output;
}

// The reader lifts cStat and xMotivo from the last infEvento to the top, while retEvento keeps
// both in document order: 631 outside, 135 in item 0. The outcome of an earlier event must be
// looked up in the list.
TEST(RetEventoMDFe, RespostaComDoisEventosFicaComOUltimo) {
  TRetEventoMDFe r;
  r.XmlRetorno = "<retEventoMDFe" + cNs + " versao=\"3.00\">" + InfEventoRet(135, "935240000000001", "110112") +
                 InfEventoRet(631, "935240000000002", "110112") + "</retEventoMDFe>";
  ASSERT_TRUE(r.LerXml());
  ASSERT_EQ(r.retEvento.Count(), 2);
  EXPECT_EQ(r.cStat, 631);
  EXPECT_EQ(r.xMotivo, "Motivo 631");
  const TRetInfEvento& primeiro = r.retEvento.Items(0)->RetInfEvento;
  EXPECT_EQ(primeiro.cStat, 135);
  EXPECT_EQ(primeiro.tpEvento, E::teEncerramento);
  EXPECT_EQ(primeiro.tpAmb, TVozuTipoAmbiente::taHomologacao);
  // The time is kept as written, 09:16; the -03:00 offset is not applied.
  EXPECT_EQ(primeiro.dhRegEvento, vero::rtl::EncodeDateTime(2024, 1, 16, 9, 16, 0, 0));
  // Searching backwards from position 0 can match only at the start, so this asks whether the kept
  // fragment begins at its own element.
  EXPECT_EQ(primeiro.XML.rfind("<infEvento", 0), 0u);
  EXPECT_EQ(primeiro.CNPJDest, "");
}

TEST(RetEventoMDFe, RaizesDoEvento) {
  // The Id ends in 01 while nSeqEvento is 3, so the 3 expected below can come from the element
  // alone. The CPF is read into CNPJCPF.
  const std::string inf = "<infEvento Id=\"ID110112" + cChave + "01\"><cOrgao>35</cOrgao><tpAmb>1</tpAmb>"
                          "<CPF>11144477735</CPF><chMDFe>" + cChave + "</chMDFe>"
                          "<dhEvento>2024-01-16T09:15:00-03:00</dhEvento><tpEvento>110112</tpEvento>"
                          "<nSeqEvento>3</nSeqEvento><detEvento versaoEvento=\"3.00\"><evEncMDFe>"
                          "<descEvento>Encerramento</descEvento><nProt>935240000000011</nProt>"
                          "<dtEnc>2024-01-16</dtEnc><cUF>35</cUF><cMun>3550308</cMun>"
                          "<indEncPorTerceiro>1</indEncPorTerceiro></evEncMDFe></detEvento></infEvento>";
  // The digest does not match the event and LerXml still returns true, so reading copies these
  // fields without checking the signature.
  const std::string assinatura =
      "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo><Reference URI=\"#ID\">"
      "<DigestValue>AAA=</DigestValue></Reference></SignedInfo><SignatureValue>BBB=</SignatureValue>"
      "<KeyInfo><X509Data><X509Certificate>CCC</X509Certificate></X509Data></KeyInfo></Signature>";

  TRetEventoMDFe proc;
  proc.XmlRetorno = "<procEventoMDFe" + cNs + " versao=\"3.00\"><eventoMDFe versao=\"3.00\">" + inf + assinatura +
                    "</eventoMDFe><retEventoMDFe versao=\"3.00\">" + InfEventoRet(135, "935240000000001", "110112") +
                    "</retEventoMDFe></procEventoMDFe>";
  ASSERT_TRUE(proc.LerXml());
  EXPECT_EQ(proc.versao, "3.00");
  EXPECT_EQ(proc.InfEvento.CNPJCPF, "11144477735");
  EXPECT_EQ(proc.InfEvento.nSeqEvento, 3);
  EXPECT_EQ(proc.InfEvento.VersaoEvento, "3.00");
  EXPECT_EQ(proc.InfEvento.detEvento.indEncPorTerceiro, TIndicador::tiSim);
  EXPECT_EQ(proc.InfEvento.detEvento.dtEnc, vero::rtl::EncodeDate(2024, 1, 16));
  EXPECT_EQ(proc.InfEvento.detEvento.cMun, 3550308);
  EXPECT_EQ(proc.Signature.DigestValue, "AAA=");
  EXPECT_EQ(proc.retEvento.Count(), 1);

  TRetEventoMDFe nu;
  // With a bare eventoMDFe the event's fields are read, but the Signature in the same text is not,
  // unlike in the wrapped form above, where the digest came back as AAA=.
  nu.XmlRetorno = "<eventoMDFe" + cNs + " versao=\"3.00\">" + inf + assinatura + "</eventoMDFe>";
  ASSERT_TRUE(nu.LerXml());
  EXPECT_EQ(nu.InfEvento.chMDFe, cChave);
  EXPECT_EQ(nu.Signature.DigestValue, "");
  EXPECT_EQ(nu.retEvento.Count(), 0);

  // Without the element the closure is not by a third party.
  std::string semTerceiro = nu.XmlRetorno;
  // Cuts the whole element, both tags and the value. Nothing else changes in the text, so the
  // tiNao below has a single cause.
  semTerceiro.erase(semTerceiro.find("<indEncPorTerceiro>"), std::string("<indEncPorTerceiro>1</indEncPorTerceiro>").size());
  TRetEventoMDFe sem;
  sem.XmlRetorno = semTerceiro;
  ASSERT_TRUE(sem.LerXml());
  EXPECT_EQ(sem.InfEvento.detEvento.indEncPorTerceiro, TIndicador::tiNao);

  TRetEventoMDFe outra;
  // An unknown root is not a failure: LerXml returns true and the key stays empty. A caller must
  // check a field such as chMDFe before taking true to mean that an event was read.
  outra.XmlRetorno = "<outraCoisa/>";
  EXPECT_TRUE(outra.LerXml());
  EXPECT_EQ(outra.InfEvento.chMDFe, "");

  // No text at all, a tag that is never closed, and a wrapper with an empty answer and no
  // eventoMDFe. Each gets a new reader, so no state passes from one to the next.
  const struct {
    const char* texto;
  } falhas[] = {{""}, {"<retEventoMDFe"}, {"<procEventoMDFe><retEventoMDFe/></procEventoMDFe>"}};
  for (const auto& f : falhas) {
    TRetEventoMDFe r;
    r.XmlRetorno = f.texto;
    EXPECT_FALSE(r.LerXml()) << f.texto;
  }
  std::string ambienteRuim = nu.XmlRetorno;
  // 16 is the length of the replaced element: 7 for the opening tag, 1 for the digit, 8 for the
  // closing tag. An environment of 7 is refused by returning false, not by an exception that
  // reaches the caller.
  ambienteRuim.replace(ambienteRuim.find("<tpAmb>1</tpAmb>"), 16, "<tpAmb>7</tpAmb>");
  TRetEventoMDFe r;
  r.XmlRetorno = ambienteRuim;
  EXPECT_FALSE(r.LerXml());
}

// Builds a situation answer in which only the outer cStat varies. The protocol, with its own cStat
// fixed at 100, and one event are present whatever the argument, so a difference in what is read
// comes from the outer code.
std::string Situacao(int cStat) {
  return "<retConsSitMDFe" + cNs + " versao=\"3.00\"><tpAmb>2</tpAmb><verAplic>RS20240101</verAplic>"
         "<cStat>" + std::to_string(cStat) + "</cStat><xMotivo>Situacao</xMotivo><cUF>35</cUF>"
         "<protMDFe versao=\"3.00\"><infProt Id=\"MDFe935240000000001\"><tpAmb>2</tpAmb>"
         "<verAplic>RS20240101</verAplic><chMDFe>" + cChave + "</chMDFe>"
         "<dhRecbto>2024-01-15T10:31:00-03:00</dhRecbto><nProt>935240000000001</nProt>"
         "<digVal>ZGlnZXN0ZGlnZXN0ZGlnZXN0ZGk=</digVal><cStat>100</cStat>"
         "<xMotivo>Autorizado o uso do MDF-e</xMotivo></infProt></protMDFe>"
         "<procEventoMDFe versao=\"3.00\"><eventoMDFe versao=\"3.00\"><infEvento Id=\"ID110112" + cChave + "01\">"
         "<cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>11222333000181</CNPJ><chMDFe>" + cChave + "</chMDFe>"
         "<dhEvento>2024-01-16T09:15:00-03:00</dhEvento><tpEvento>110112</tpEvento><nSeqEvento>1</nSeqEvento>"
         "<detEvento versaoEvento=\"3.00\"/></infEvento></eventoMDFe><retEventoMDFe versao=\"3.00\">" +
         InfEventoRet(135, "935240000000002", "110112") + "</retEventoMDFe></procEventoMDFe></retConsSitMDFe>";
}

TEST(RetConsSitMDFe, ProtocoloSoNasSituacoesQueOTrazem) {
  TRetConsSitMDFe autorizado;
  // Before a read there is no event list and the accessor gives null, so code that may run ahead
  // of LerXml must test the pointer.
  EXPECT_EQ(autorizado.procEventoMDFe(), nullptr);
  autorizado.XmlRetorno = Situacao(100);
  ASSERT_TRUE(autorizado.LerXml());
  EXPECT_EQ(autorizado.cStat, 100);
  EXPECT_EQ(autorizado.cUF, 35);
  EXPECT_EQ(autorizado.protMDFe().nProt, "935240000000001");
  EXPECT_EQ(autorizado.protMDFe().chDFe, cChave);
  EXPECT_EQ(autorizado.protMDFe().cStat, 100);
  EXPECT_EQ(autorizado.XMLprotMDFe.rfind("<protMDFe", 0), 0u);
  ASSERT_NE(autorizado.procEventoMDFe(), nullptr);
  ASSERT_EQ(autorizado.procEventoMDFe()->Count(), 1);
  const TRetEventoMDFe& ev = autorizado.procEventoMDFe()->Items(0)->RetEventoMDFe;
  EXPECT_EQ(ev.InfEvento.tpEvento, E::teEncerramento);
  EXPECT_EQ(ev.retEvento.Items(0)->RetInfEvento.nProt, "935240000000002");

  // Not found: no protocol, but the events are still read.
  TRetConsSitMDFe ausente;
  // The text still holds the protocol 935240000000001; the empty values below show that 217 makes
  // the reader pass over it, not that it was missing.
  ausente.XmlRetorno = Situacao(217);
  ASSERT_TRUE(ausente.LerXml());
  EXPECT_EQ(ausente.protMDFe().nProt, "");
  EXPECT_EQ(ausente.XMLprotMDFe, "");
  EXPECT_EQ(ausente.procInfraSA().nProtDTe, "");
  EXPECT_EQ(ausente.procEventoMDFe()->Count(), 1);
}

TEST(RetConsSitMDFe, ProtocoloDaInfraestrutura) {
  std::string texto = Situacao(132);
  // Inserting before the closing tag puts the group inside protMDFe, right after infProt.
  texto.insert(texto.find("</protMDFe>"),
               "<procInfraSA><nProtDTe>1234567890</nProtDTe><dhProt>2024-01-17T08:00:00-03:00</dhProt></procInfraSA>");
  TRetConsSitMDFe r;
  r.XmlRetorno = texto;
  ASSERT_TRUE(r.LerXml());
  EXPECT_EQ(r.procInfraSA().nProtDTe, "1234567890");
  EXPECT_EQ(r.procInfraSA().dhProt, vero::rtl::EncodeDateTime(2024, 1, 17, 8, 0, 0, 0));
}

TEST(RetConsMDFeNaoEnc, ListaDosManifestosAbertos) {
  const std::string texto = "<retConsMDFeNaoEnc" + cNs + " versao=\"3.00\"><tpAmb>2</tpAmb>"
                            "<verAplic>RS20240101</verAplic><cStat>111</cStat>"
                            "<xMotivo>Consulta nao encerrados localizou MDF-e nessa situacao</xMotivo><cUF>35</cUF>"
                            "<infMDFe><chMDFe>" + cChave + "</chMDFe><nProt>935240000000001</nProt></infMDFe>"
                            "<infMDFe><chMDFe>" + ChaveDe(58, 78) + "</chMDFe><nProt>935240000000003</nProt></infMDFe>"
                            "</retConsMDFeNaoEnc>";
  EXPECT_EQ(Xmllint(texto, kPL300a + "retConsMDFeNaoEnc_v3.00.xsd"), "");
  TRetConsMDFeNaoEnc r;
  EXPECT_EQ(r.InfMDFe(), nullptr);
  r.XmlRetorno = texto;
  ASSERT_TRUE(r.LerXml());
  EXPECT_EQ(r.cStat, 111);
  ASSERT_EQ(r.InfMDFe()->Count(), 2);
  EXPECT_EQ(r.InfMDFe()->Items(1)->chMDFe, ChaveDe(58, 78));
  EXPECT_EQ(r.InfMDFe()->Items(1)->nProt, "935240000000003");
  TRetConsMDFeNaoEnc vazio;
  // XmlRetorno was never set, and an empty text makes LerXml return false.
  EXPECT_FALSE(vazio.LerXml());
}

TEST(InfEventoMDFe, OrgaoEDescricao) {
  TInfEvento ev;
  // With cOrgao at 0 the code falls back to the first two digits of the key, here 31. A nonzero
  // cOrgao wins, as 91 does below although the key still begins with 31, and a key without digits
  // there gives 0, not an error.
  ev.chMDFe = "31240111222333000181580010000000771102030403";
  EXPECT_EQ(ev.GetcOrgao(), 31);
  ev.cOrgao = 91;
  EXPECT_EQ(ev.GetcOrgao(), 91);
  ev.cOrgao = 0;
  ev.chMDFe = "XX";
  EXPECT_EQ(ev.GetcOrgao(), 0);
  // The descriptions are unaccented and compared letter by letter; an unmapped type gives an empty
  // text.
  const struct {
    E tipo;
    const char* descricao;
  } casos[] = {
      {E::teCancelamento, "Cancelamento"},
      {E::teEncerramento, "Encerramento"},
      {E::teInclusaoCondutor, "Inclusao Condutor"},
      {E::teInclusaoDFe, "Inclusao DF-e"},
      {E::tePagamentoOperacao, "Pagamento Operacao MDF-e"},
      {E::teConfirmaServMDFe, "Confirmacao Servico Transporte"},
      {E::teAlteracaoPagtoServMDFe, "Alteracao Pagamento Servico MDFe"},
      {E::teEncerramentoFisco, "Encerramento Fisco"},
      {E::teRegistroPassagemBRId, "Registro de Passagem BRId"},
      {E::teNaoMapeado, ""},
  };
  for (const auto& c : casos) EXPECT_EQ(DescricaoTipoEventoMDFe(c.tipo), c.descricao);
}

}  // namespace
}  // namespace vero::documents::mdfe
