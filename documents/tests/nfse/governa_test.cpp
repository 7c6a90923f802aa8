// The Governa RPS: comma decimals, the collection block by regime and
// version as a table of element sequences, the state fallback, the item
// limit alert; the reader over our own RPS (items summed, ISS worked out,
// withheld by the collection form) and over a returned note; bad input.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "documents/tests/nfse/LeiautesPorNome.h"
#include "documents/tests/nfse/ProvedorProprios.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse::testes {
namespace {

// The same constant goes to the provider and is looked for in the written root, so the tests do
// not depend on its value.
const std::string kNsGoverna = "http://governa.example/rps";

// Lists the "ts" elements in document order, so a test can compare the whole sequence. The "<"
// must stand directly before "ts", which leaves out closing tags, and the space, "/" or ">" after
// the name lets elements with attributes and self-closed ones count too. The "tc" groups are
// skipped.
std::vector<std::string> Nomes(const std::string& xml) {
  std::vector<std::string> r;
  const std::regex re(R"(<(ts[A-Za-z]+)[ />])");
  for (auto it = std::sregex_iterator(xml.begin(), xml.end(), re); it != std::sregex_iterator(); ++it)
    r.push_back((*it)[1]);
  return r;
}

class Governa : public ::testing::Test {
 protected:
  Governa() : prov(kNsGoverna) {}
  // The base note: one item of 10, a rate of 5, a taker in MG and no state or city of service, so
  // a test that sets neither exercises the fallback to the taker.
  static void Nota(TNFSe& n) {
    n.IdentificacaoRps.Numero = "31";
    n.DataEmissao = vero::rtl::EncodeDate(2026, 3, 5);
    // A month other than that of the issue date, so the tests can tell which date an element was
    // taken from.
    n.Competencia = vero::rtl::EncodeDate(2026, 2, 1);
    n.Tomador.IdentificacaoTomador.CNPJCPF = "98765432000198";
    n.Tomador.RazaoSocial = "Cliente Ltda";
    n.Tomador.Endereco.Endereco = "Rua das Flores";
    n.Tomador.Endereco.UF = "MG";
    n.Tomador.Endereco.CodigoMunicipio = "3106200";
    n.Tomador.Endereco.CEP = "30110000";
    n.Servico.CodigoTributacaoMunicipio = "0107";
    n.Servico.Valores.Aliquota = 5;
    n.TipoRecolhimento = "A";
    auto* i = n.Servico.ItemServico.New();
    i->Descricao = "Suporte";
    i->ValorUnitario = 10;
  }
  // Writes the note by class name, as version 1.00 unless told otherwise. The alerts go to the
  // fixture's alertas, to be read after the call.
  std::string Escrever(TNFSe& n, TVersaoNFSe versao = TVersaoNFSe::ve100) {
    return EscreverPorNome(prov, TFamiliaLeiaute::Proprio, "TNFSeW_Governa", n, &alertas, versao);
  }
  TProvedorProprios prov;
  std::string alertas;
};

TEST_F(Governa, RaizDecimaisComVirgula) {
  TNFSe n;
  Nota(n);
  const std::string xml = Escrever(n);
  EXPECT_NE(xml.find("<tcRps xmlns=\"" + kNsGoverna + "\"><tcInfRps>"), std::string::npos) << xml;
  // The rate 5 is written with two decimals and a comma.
  EXPECT_EQ(RegistroValor(xml, "tsPerAlq"), "5,00");
  EXPECT_EQ(RegistroValor(xml, "tsVlrUnt"), "10,00");
  // PIS was never set: an amount of zero is written, not left out.
  EXPECT_EQ(RegistroValor(xml, "tsVlrPIS"), "0,00");
  // Items are numbered from 1.
  EXPECT_EQ(RegistroValor(xml, "tsSeqItem"), "1");
}

TEST_F(Governa, BlocoDeRecolhimentoPorRegimeEVersao) {
  // The expected sequence is put together from parts: this fixed beginning, the block of the case,
  // the amounts, the place of service where it applies and the item at the end. Comparing it whole
  // catches a missing, an extra and a misplaced element alike.
  const std::vector<std::string> cabeca = {"tsNumRps", "tsCodVer", "tsVrsImp", "tsNumDocTmd", "tsInsEstTmd",
                                           "tsTlfTmd", "tsInsMunTmd", "tsNomTmd", "tsDesEndTmd", "tsNomBaiTmd",
                                           "tsNomCidTmd", "tsCodEstTmd", "tsCEPTmd", "tsEmlTmd", "tsCodAti",
                                           "tsPerAlq"};
  const std::vector<std::string> valores = {"tsVlrRep", "tsVlrDed", "tsVlrDsc", "tsVlrPIS", "tsVlrCOFINS",
                                            "tsVlrINSS", "tsVlrIR", "tsVlrCSLL", "tsVlrOtrRtn"};
  const std::vector<std::string> local = {"tsEstServ", "tsMunSvc", "tsDesOtrRtn"};
  const std::vector<std::string> fim = {"tsObs", "tsSeqItem", "tsDesSvc", "tsVlrUnt"};
  // bloco is what regime and version put between the rate and the amounts. comLocal says whether
  // the three elements on the place of service follow the amounts; of these cases, only the one
  // with no regime goes without them.
  const struct {
    const char* caso;
    TRegRec regime;
    TVersaoNFSe versao;
    std::vector<std::string> bloco;
    bool comLocal;
  } casos[] = {
      {"movimento 1.01", TRegRec::regMovimento, TVersaoNFSe::ve101,
       {"tsRegRec", "tsFrmRec", "tsMesCmp", "tsAnoCmp", "tsDatEmsRps"}, true},
      {"movimento 1.00", TRegRec::regMovimento, TVersaoNFSe::ve100,
       {"tsRegRec", "tsFrmRec", "tsDatEmsRps", "tsAnoCpt", "tsMesCpt"}, true},
      {"simples 2.00", TRegRec::regSimplesNacional, TVersaoNFSe::ve200, {"tsRegRec", "tsFrmRec"}, true},
      {"nenhum", TRegRec::regNenhum, TVersaoNFSe::ve101, {"tsFrmTrb", "tsTipRec"}, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    TNFSe n;
    Nota(n);
    n.RegRec = c.regime;
    n.FrmRec = TFrmRec::frmNormal;
    const std::string xml = Escrever(n, c.versao);
    // Adds up to 16 + 5 + 9 + 3 + 4 = 37 names for "movimento" in either version, and to 16 + 2 +
    // 9 + 4 = 31 with no regime.
    std::vector<std::string> esperado = cabeca;
    esperado.insert(esperado.end(), c.bloco.begin(), c.bloco.end());
    esperado.insert(esperado.end(), valores.begin(), valores.end());
    if (c.comLocal) esperado.insert(esperado.end(), local.begin(), local.end());
    esperado.insert(esperado.end(), fim.begin(), fim.end());
    EXPECT_EQ(Nomes(xml), esperado) << xml;
    // With no regime, tsFrmTrb and tsTipRec take the place of tsRegRec and tsFrmRec, and tsTipRec
    // carries the note's own TipoRecolhimento, "A".
    if (c.regime == TRegRec::regNenhum) {
      EXPECT_EQ(RegistroValor(xml, "tsFrmTrb"), "11");
      EXPECT_EQ(RegistroValor(xml, "tsTipRec"), "A");
    } else {
      EXPECT_EQ(RegistroValor(xml, "tsFrmRec"), "00");
      // No state of service: the taker's; no city of service: the taker's.
      EXPECT_EQ(RegistroValor(xml, "tsEstServ"), "MG");
      EXPECT_EQ(RegistroValor(xml, "tsMunSvc"), "3106200");
    }
    // Month and year come from the competence, February 2026, and the date from the issue, 5
    // March. Only 1.01 uses these names: 1.00 writes tsAnoCpt and tsMesCpt after the date, and
    // 2.00 has none of them.
    if (c.versao == TVersaoNFSe::ve101 && c.regime != TRegRec::regNenhum) {
      EXPECT_EQ(RegistroValor(xml, "tsRegRec"), "00");
      EXPECT_EQ(RegistroValor(xml, "tsMesCmp"), "02");
      EXPECT_EQ(RegistroValor(xml, "tsAnoCmp"), "2026");
      EXPECT_EQ(RegistroValor(xml, "tsDatEmsRps"), "20260305");
    }
  }
  TNFSe n;
  Nota(n);
  n.RegRec = TRegRec::regMEI;
  // State and city of service are given this time, and they win over the taker's MG and 3106200.
  n.Servico.UFPrestacao = "SP";
  n.Servico.CodigoMunicipio = "3550308";
  const std::string xml = Escrever(n);
  EXPECT_EQ(RegistroValor(xml, "tsRegRec"), "12");
  EXPECT_EQ(RegistroValor(xml, "tsEstServ"), "SP");
  EXPECT_EQ(RegistroValor(xml, "tsMunSvc"), "3550308");
}

TEST_F(Governa, MaisDeVinteItens) {
  // The last count within the limit and the first one beyond it.
  for (int quantos : {20, 21}) {
    SCOPED_TRACE(quantos);
    TNFSe n;
    Nota(n);
    // Nota has already added one item, so the loop starts at 1: for 21 it adds 20.
    for (int k = 1; k < quantos; ++k) n.Servico.ItemServico.New()->Descricao = "Item " + std::to_string(k);
    const std::string xml = Escrever(n);
    // The limit only warns: with 21 items all 21 are still written, and the alert appears once.
    EXPECT_EQ(RegistroOcorrencias(xml, "<tcItemRps>"), quantos);
    EXPECT_EQ(RegistroOcorrencias(alertas, "Máximo 20"), quantos > 20 ? 1 : 0) << alertas;
    EXPECT_EQ(RegistroOcorrencias(alertas, "#54"), quantos > 20 ? 1 : 0) << alertas;
  }
}

TEST_F(Governa, NossoRpsLidoDeVolta) {
  // Worked values for both rows: items of 10 and 15 give 25, a rate of 2 gives an ISS of 0.50, and
  // PIS is 1. The net is 25 - 1 = 24, or 23.50 when the ISS is withheld at the source.
  const struct {
    TFrmRec forma;
    double retido;
    double liquido;
  } casos[] = {
      {TFrmRec::frmNormal, 0, 25 - 1},
      {TFrmRec::frmRetidoNaFonte, 0.5, 25 - 1 - 0.5},
  };
  for (const auto& c : casos) {
    TNFSe n;
    Nota(n);
    // Removes the base item of 10, which would otherwise raise the total to 35.
    n.Servico.ItemServico.Clear();
    for (double valor : {10.0, 15.0}) {
      auto* i = n.Servico.ItemServico.New();
      // The semicolon stands for a line break: the reader returns it as CR LF, as checked below.
      i->Descricao = "Um;dois";
      i->ValorUnitario = valor;
    }
    n.Servico.Valores.Aliquota = 2;
    n.Servico.Valores.ValorPis = 1;
    n.RegRec = TRegRec::regMovimento;
    n.FrmRec = c.forma;
    const std::string xml = Escrever(n);
    TNFSe lida;
    ASSERT_TRUE(RegistroLido(prov, "TNFSeR_Governa", lida, xml));
    EXPECT_EQ(lida.tpXML, TtpXML::txmlRPS);
    EXPECT_EQ(lida.IdentificacaoRps.Numero, "31");
    EXPECT_EQ(lida.RegRec, TRegRec::regMovimento);
    EXPECT_EQ(lida.FrmRec, c.forma);
    EXPECT_EQ(lida.DataEmissao, n.DataEmissao);
    EXPECT_EQ(lida.Tomador.Endereco.Endereco, "Rua das Flores");
    const TValores& v = lida.Servico.Valores;
    EXPECT_DOUBLE_EQ(v.Aliquota, 2);
    EXPECT_DOUBLE_EQ(v.ValorServicos, 25);
    // Nothing is deducted in this note, so the base equals the sum of the items.
    EXPECT_DOUBLE_EQ(v.BaseCalculo, 25);
    // Not present in the RPS, which carries only the rate; the reader works it out as 25 x 2 /
    // 100.
    EXPECT_DOUBLE_EQ(v.ValorIss, 0.5);
    EXPECT_DOUBLE_EQ(v.ValorIssRetido, c.retido);
    // Compares two truth values: the note must be marked as withheld exactly when an amount is
    // expected.
    EXPECT_EQ(v.IssRetido == TnfseIssRetido::stRetencao, c.retido > 0);
    EXPECT_DOUBLE_EQ(v.RetencoesFederais, 1);
    EXPECT_DOUBLE_EQ(v.ValorLiquidoNfse, c.liquido);
    ASSERT_EQ(lida.Servico.ItemServico.Count(), 2);
    EXPECT_EQ(lida.Servico.ItemServico.Items(0)->Descricao, "Um\r\ndois");
    // The RPS carries only a unit value for each item, so the total is filled in by the reader.
    EXPECT_DOUBLE_EQ(lida.Servico.ItemServico.Items(1)->ValorTotal, 15);
  }
}

TEST_F(Governa, LeNotaDevolvida) {
  // Sums to 2 x 10.50 + 1 x 4 = 25, the same as the note's own VlrUnt. The second value has no
  // decimals, so both spellings are read.
  const std::string itens =
      "<ItemNfse><DesSvc>A;B</DesSvc><QdeSvc>2</QdeSvc><VlrUnt>10,50</VlrUnt></ItemNfse>"
      "<ItemNfse><DesSvc>C</DesSvc><QdeSvc>1</QdeSvc><VlrUnt>4</VlrUnt></ItemNfse>";
  for (bool comItens : {true, false}) {
    SCOPED_TRACE(comItens);
    const std::string nota =
        "<RetornoConsulta><Nfse><NumNot>501</NumNot><CodVer>K9</CodVer><DtemiNfse>2026/03/06</DtemiNfse>"
        "<TipRec>A</TipRec><Obs>x;y</Obs><NumRps>31</NumRps><RzSocialPr>Prest</RzSocialPr><CNPJPr>11222333000181</CNPJPr>"
        "<CodCadBic>77</CodCadBic><EndCidadePr>BH</EndCidadePr><NomTmd>Cliente</NomTmd><NomCidTmd>BH</NomCidTmd>"
        "<CodAti>6201</CodAti><DesSvc>Servicos;gerais</DesSvc><VlrUnt>25,00</VlrUnt><VlrPIS>1,00</VlrPIS>"
        "<VlrINSS>2</VlrINSS>" + (comItens ? itens : std::string()) + "</Nfse></RetornoConsulta>";
    TNFSe n;
    ASSERT_TRUE(RegistroLido(prov, "TNFSeR_Governa", n, nota));
    EXPECT_EQ(n.tpXML, TtpXML::txmlNFSe);
    EXPECT_EQ(n.Numero, "501");
    EXPECT_EQ(n.CodigoVerificacao, "K9");
    EXPECT_EQ(vero::rtl::FormatDateTime("yyyy-mm-dd", n.DataEmissao), "2026-03-06");
    // The returned note has no competence, so the issue date serves as both.
    EXPECT_EQ(n.Competencia, n.DataEmissao);
    EXPECT_EQ(n.OutrasInformacoes, "x\r\ny");
    EXPECT_EQ(n.Prestador.IdentificacaoPrestador.InscricaoMunicipal, "77");
    EXPECT_EQ(n.Servico.CodigoCnae, "6201");
    EXPECT_EQ(n.Servico.Discriminacao, "Servicos\r\ngerais");
    EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorServicos, 25);
    // PIS 1.00 and INSS 2 are the only withholdings in this note.
    EXPECT_DOUBLE_EQ(n.Servico.Valores.RetencoesFederais, 3);
    // The net is filled only when the note lists its items.
    EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorLiquidoNfse, comItens ? 25 : 0);
    EXPECT_EQ(n.Servico.ItemServico.Count(), comItens ? 2 : 0);
    if (comItens) {
      EXPECT_EQ(n.Servico.ItemServico.Items(0)->Descricao, "A\r\nB");
    }
  }
  // No "Nfse" and no "tcInfRps": nothing read, still a success.
  TNFSe n;
  // A marker: if the reader touched the number, the checks below would show it.
  n.Numero = "antes";
  EXPECT_TRUE(RegistroLido(prov, "TNFSeR_Governa", n, "<Retorno><Outro/></Retorno>"));
  EXPECT_EQ(n.Numero, "antes");
  EXPECT_TRUE(RegistroLido(prov, "TNFSeR_Governa", n, "<Lote><tcRps><x/></tcRps></Lote>"));
  // The tcRps element alone is enough to mark the note as an RPS, even with no tcInfRps inside to
  // read.
  EXPECT_EQ(n.tpXML, TtpXML::txmlRPS);
  EXPECT_EQ(n.Numero, "antes");
}

// The note in the common INI form, read back by the reader's INI form and
// written again: the collection regime and form come back; lost on the way
// are the service-level values the common form keeps only per item when
// the note has items (code, rate, transfer, other withholdings, state).
TEST_F(Governa, FormaIniIdaEVolta) {
  TNFSe n;
  Nota(n);
  n.RegRec = TRegRec::regSocLiberal;
  n.FrmRec = TFrmRec::frmDevidoOutroMunicipio;
  n.Servico.UFPrestacao = "SP";
  n.Servico.Valores.ValorRepasse = 3.25;
  n.Servico.Valores.valorOutrasRetencoes = 1.5;
  n.Servico.Valores.DescricaoOutrasRetencoes = "Taxa";
  n.OutrasInformacoes = "Obs";
  // A second item with only a value, so the round trip covers a list and not just a single item.
  n.Servico.ItemServico.New()->ValorUnitario = 7;
  // Version 1.01 with a regime writes month, year and issue date, so these are compared as well.
  // The second writing must use the same version, or the elements would not pair up.
  const std::string xml = Escrever(n, TVersaoNFSe::ve101);
  auto w = CriarEscritorProprio(prov, "TNFSeW_Governa");
  // The writer keeps a pointer to the note, so n must stay alive until GerarIni has run; the same
  // holds for lida and the reader below.
  w->NFSe = &n;
  const std::string ini = w->GerarIni();
  auto r = CriarLeitorProprio(prov, "TNFSeR_Governa");
  TNFSe lida;
  r->NFSe = &lida;
  r->SetArquivo(ini);
  ASSERT_TRUE(r->LerIni());
  EXPECT_EQ(lida.RegRec, n.RegRec);
  EXPECT_EQ(lida.FrmRec, n.FrmRec);
  const std::string outra = Escrever(lida, TVersaoNFSe::ve101);
  // The back reference \1 asks for the closing tag of the same name with no child in between, so
  // only complete text elements are taken, empty ones included.
  const std::regex re(R"(<(ts[A-Za-z]+)>([^<]*)</\1>)");
  std::vector<std::string> a, b, perdidos;
  for (auto it = std::sregex_iterator(xml.begin(), xml.end(), re); it != std::sregex_iterator(); ++it)
    a.push_back((*it)[0]);
  for (auto it = std::sregex_iterator(outra.begin(), outra.end(), re); it != std::sregex_iterator(); ++it)
    b.push_back((*it)[0]);
  // Fatal, because the loop below pairs the two lists by position; with different lengths it could
  // read past the end.
  ASSERT_EQ(a.size(), b.size()) << outra;
  for (size_t k = 0; k < a.size(); ++k)
    if (a[k] != b[k]) perdidos.push_back(a[k]);
  // Holds the first writing's version of each element that changed, in writing order. Anything not
  // listed came back equal, among others the values 10 and 7 of the two items. tsMunSvc is not
  // listed either: no city of service was set, so the taker's is written both times.
  EXPECT_EQ(perdidos, (std::vector<std::string>{"<tsCodAti>0107</tsCodAti>", "<tsPerAlq>5,00</tsPerAlq>",
                                                "<tsVlrRep>3,25</tsVlrRep>", "<tsVlrOtrRtn>1,50</tsVlrOtrRtn>",
                                                "<tsEstServ>SP</tsEstServ>", "<tsDesOtrRtn>Taxa</tsDesOtrRtn>"}))
      << ini;
}

TEST_F(Governa, EntradaRuim) {
  // Fits the reading by class name to the form the shared checks expect; ini tells whether the
  // text is in the INI form or XML. It captures this to reach prov, so it must not be kept beyond
  // the test.
  TRegistroLer ler = [this](const std::string& texto, TNFSe& n, bool ini) {
    return LerPorNome(prov, TFamiliaLeiaute::Proprio, "TNFSeR_Governa", texto, n, ini);
  };
  RegistroConfereEntradaRuim(ler);
}

}  // namespace
}  // namespace vero::documents::nfse::testes
