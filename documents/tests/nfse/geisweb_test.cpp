// The GeisWeb RPS: version 1.00 inside its batch against the published
// schema (xmldsig import through a catalog), the 1.01 additions and the
// IBS/CBS group's shape, the regime codes, the reader's two forms and
// their particulars as tables of cases, our RPS read back, bad input.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/nfse/providers/GeisWeb/GeisWebCodigos.h"
#include "documents/tests/nfse/LeiautesPorNome.h"
#include "documents/tests/nfse/ProvedorProprios.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

const std::string kNs = "http://www.geisweb.com.br/xsd/envio_lote_rps.xsd";

class TProvedorGeisWeb : public TProvedorProprios {
 public:
  TProvedorGeisWeb() { MsgDados.LoteRps.NameSpace = kNs; }
  std::string RegimeEspecialTributacaoToStr(TnfseRegimeEspecialTributacao t) override {
    return VozuNFSeXConversao::EnumeradoToStrNFSe(static_cast<int>(t), geisweb::kCodigosRegime,
                                                  geisweb::kValoresRegime);
  }
  TnfseRegimeEspecialTributacao StrToRegimeEspecialTributacao(bool& Ok, const std::string& s) override {
    Ok = true;
    return geisweb::RegimeDoCodigo(s);
  }
};

// xmllint's verdict on the RPS inside its batch, the http import of the
// signature schema mapped to the copy beside it.
std::string EsquemaLote(const std::string& rps) {
  const std::string dir =
      std::string(VERO_SOURCE_DIR) + "/testdata/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/GEISWEB/";
  vero::testsupport::TToolSandbox sb("nfse-geisweb");
  const std::string assinatura = "http://www.geisweb.com.br/xsd/xmldsig-core-schema.xsd";
  sb.Write("catalog.xml", "<?xml version=\"1.0\"?>\n<catalog xmlns=\"urn:oasis:names:tc:entity:xmlns:xml:catalog\">"
                          "<system systemId=\"" + assinatura + "\" uri=\"file://" + dir + "xmldsig-core-schema.xsd\"/>"
                          "<uri name=\"" + assinatura + "\" uri=\"file://" + dir + "xmldsig-core-schema.xsd\"/>"
                          "</catalog>\n");
  std::string corpo = rps;
  if (corpo.rfind("<?xml", 0) == 0) corpo = corpo.substr(corpo.find("?>") + 2);
  sb.Write("doc.xml", "<EnviaLoteRps xmlns=\"" + kNs + "\"><CnpjCpf>11222333000181</CnpjCpf><NumeroLote>1</NumeroLote>" +
                          corpo + "</EnviaLoteRps>");
  const auto r = sb.Run("XML_CATALOG_FILES='" + sb.Path("catalog.xml") + "' xmllint --nonet --noout --schema '" + dir +
                        "envio_lote_rps.xsd' doc.xml 2>&1");
  return r.exitCode == 0 ? std::string() : r.output;
}

class GeisWeb : public ::testing::Test {
 protected:
  static void Nota(TNFSe& n) {
    n.IdentificacaoRps.Numero = "27";
    n.DataEmissao = vero::rtl::EncodeDate(2026, 2, 9);
    n.Servico.Valores.ValorServicos = 1000;
    n.Servico.Valores.BaseCalculo = 1000;
    n.Servico.Valores.Aliquota = 5;
    n.Servico.ItemListaServico = "17.01";
    n.Servico.TipoLancamento = TTipoLancamento::tlDevidoNoMunicTomador;
    n.Servico.Discriminacao = "Linha um\r\nLinha dois";
    n.Servico.MunicipioPrestacaoServico = "Campinas";
    n.Prestador.IdentificacaoPrestador.CNPJCPF = "11222333000181";
    n.Prestador.IdentificacaoPrestador.InscricaoMunicipal = "1234";
    n.Prestador.Endereco.CodigoMunicipio = "3509502";
    n.Prestador.Endereco.UF = "SP";
    n.RegimeEspecialTributacao = TnfseRegimeEspecialTributacao::retImune;
    n.Tomador.IdentificacaoTomador.CNPJCPF = "98765432000198";
    n.Tomador.RazaoSocial = "Cliente";
    n.Tomador.Endereco.Endereco = "Rua A";
    n.Tomador.Endereco.Numero = "10";
    n.Tomador.Endereco.Bairro = "Centro";
    n.Tomador.Endereco.CodigoMunicipio = "3550308";
    n.Tomador.Endereco.UF = "SP";
    n.Tomador.Endereco.CEP = "01001000";
    n.Servico.Valores.ValorPis = 6.5;
    n.Servico.Valores.ValorInss = 11;
  }
  std::string Escrever(TNFSe& n, TVersaoNFSe versao = TVersaoNFSe::ve100) {
    return EscreverPorNome(prov, TFamiliaLeiaute::Proprio, "TNFSeW_GeisWeb", n, &alertas, versao);
  }
  TProvedorGeisWeb prov;
  std::string alertas;
};

TEST_F(GeisWeb, Versao100PassaNoEsquemaDoLote) {
  TNFSe n;
  Nota(n);
  const std::string xml = Escrever(n);
  EXPECT_EQ(EsquemaLote(xml), "") << xml;
  EXPECT_EQ(alertas, "");
  EXPECT_NE(xml.find("<Rps xmlns=\"" + kNs + "\">"), std::string::npos) << xml;
  EXPECT_EQ(RegistroValor(xml, "DataEmissao"), "09/02/2026");
  EXPECT_EQ(RegistroValor(xml, "CodigoServico"), "1701");
  EXPECT_EQ(RegistroValor(xml, "TipoLancamento"), "T");
  EXPECT_EQ(RegistroValor(xml, "Discriminacao"), "Linha um;Linha dois");
  EXPECT_EQ(RegistroValor(xml, "Regime"), "4");
  EXPECT_EQ(RegistroValor(xml, "Aliquota"), "5.00");
  EXPECT_EQ(RegistroValor(xml, "Inss"), "11.00");
  for (const char* t : {"NIF", "NaoNIF", "Pais", "ProvReg", "NCM", "NBS", "CodigoNacional", "IBSCBS", "Telefone"})
    EXPECT_EQ(RegistroValor(xml, t), "(nenhum)") << t;
  // A telephone and an e-mail are outside the published batch.
  n.Tomador.Contato.Telefone = "1933334444";
  EXPECT_NE(EsquemaLote(Escrever(n)), "");
}

TEST_F(GeisWeb, RegimeNumeroEAliquota) {
  const struct {
    TnfseRegimeEspecialTributacao regime;
    const char* numero;
    double aliquota;
    const char* codigo;
    const char* num;
    const char* aliq;
    bool alertaVazio;
  } casos[] = {
      {TnfseRegimeEspecialTributacao::retSimplesNacional, "15", 5, "1", "15", "5.00", false},
      {TnfseRegimeEspecialTributacao::retMicroempresarioIndividual, " 0042 ", 0.05, "2", "42", "0.05", false},
      {TnfseRegimeEspecialTributacao::retOutros, "12A", 2, "6", "0", "2.00", false},
      {TnfseRegimeEspecialTributacao::retEstimativa, "", 2, "", "0", "2.00", true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.codigo);
    TNFSe n;
    Nota(n);
    n.RegimeEspecialTributacao = c.regime;
    n.IdentificacaoRps.Numero = c.numero;
    n.Servico.Valores.Aliquota = c.aliquota;
    const std::string xml = Escrever(n);
    EXPECT_EQ(RegistroValor(xml, "Regime"), c.codigo);
    EXPECT_EQ(RegistroValor(xml, "NumeroRps"), c.num);
    EXPECT_EQ(RegistroValor(xml, "Aliquota"), c.aliq);
    EXPECT_EQ(alertas.find("Regime") != std::string::npos && alertas.find("Nenhum valor informado") != std::string::npos,
              c.alertaVazio)
        << alertas;
  }
}

TEST_F(GeisWeb, Versao101AcrescimosEGrupoIBSCBS) {
  TNFSe n;
  Nota(n);
  n.Tomador.Endereco.xPais = "Brasil";
  std::string xml = Escrever(n, TVersaoNFSe::ve101);
  EXPECT_EQ(RegistroValor(xml, "Pais"), "Brasil");
  EXPECT_EQ(RegistroValor(xml, "ProvReg"), ".");
  EXPECT_EQ(RegistroValor(xml, "NCM"), "");
  EXPECT_EQ(RegistroValor(xml, "NBS"), "");
  EXPECT_EQ(RegistroValor(xml, "CodigoNacional"), "");
  EXPECT_EQ(RegistroValor(xml, "NIF"), "(nenhum)");
  EXPECT_EQ(RegistroValor(xml, "NaoNIF"), "(nenhum)");
  EXPECT_EQ(RegistroValor(xml, "IBSCBS"), "(nenhum)");
  EXPECT_LT(xml.find("<Inss>"), xml.find("<NCM"));

  n.Tomador.IdentificacaoTomador.NIF = "X-99";
  n.Tomador.IdentificacaoTomador.cNaoNIF = TNaoNIF::tnnNaoExigencia;
  n.IBSCBS.valores.trib.gIBSCBS.CST = VozuDFeConversao::TCSTIBSCBS::cst200;
  n.IBSCBS.valores.trib.gIBSCBS.cClassTrib = "200001";
  n.IBSCBS.valores.trib.gIBSCBS.gTribRegular.cClassTribReg = "000001";
  n.IBSCBS.valores.trib.gIBSCBS.gTribRegular.CSTReg = VozuDFeConversao::TCSTIBSCBS::cst000;
  n.IBSCBS.finNFSe = TfinNFSe{};
  n.infNFSe.IBSCBS.totCIBS.gIBS.vIBSTot = 12.34;
  n.infNFSe.IBSCBS.totCIBS.gCBS.vCBS = 5.6;
  xml = Escrever(n, TVersaoNFSe::ve101);
  EXPECT_EQ(RegistroValor(xml, "NIF"), "X-99");
  EXPECT_EQ(RegistroValor(xml, "NaoNIF"), "2");
  const size_t a = xml.find("<IBSCBS>"), b = xml.find("</IBSCBS>");
  ASSERT_NE(a, std::string::npos) << xml;
  std::string grupo = xml.substr(a, b + 9 - a);
  std::string compacto;
  for (char c : grupo)
    if (c != '\n' && c != '\r' && c != ' ') compacto += c;
  EXPECT_EQ(compacto,
            "<IBSCBS><valores><trib><gIBSCBS><cClassTrib>200001</cClassTrib><Ibs>12.34</Ibs><Cbs>5.60</Cbs>"
            "<gTribRegular><cClassTribReg>000001</cClassTribReg></gTribRegular></gIBSCBS></trib></valores></IBSCBS>");
  // The same note at 1.00 carries none of it.
  xml = Escrever(n);
  EXPECT_EQ(xml.find("IBSCBS"), std::string::npos);
  EXPECT_EQ(xml.find("NIF"), std::string::npos);
}

TEST_F(GeisWeb, LeNotaEmitida) {
  const std::string nota =
      "<ConsultaNfseResposta xmlns=\"" + kNs + "\"><Nfse>"
      "<IdentificacaoNfse><Numero></Numero><NumeroNfse>880</NumeroNfse><CodigoVerificacao>XYZ</CodigoVerificacao>"
      "<NumeroRps>27</NumeroRps></IdentificacaoNfse>"
      "<DataEmissao>09/02/2026</DataEmissao><DataLancamento>10/02/2026</DataLancamento>"
      "<Competencia>01/02/2026</Competencia><Regime></Regime>"
      "<Servico><Valores><ValorServicos>1000,00</ValorServicos><BaseCalculo>1000.00</BaseCalculo>"
      "<Aliquota>5.00</Aliquota><IssDevido>50.00</IssDevido><IssRetido>20.00</IssRetido></Valores>"
      "<CodigoServico>1701</CodigoServico><TipoLancamento>C</TipoLancamento>"
      "<Discriminacao>A;B</Discriminacao><MunicipioPrestacaoServico>3509502</MunicipioPrestacaoServico></Servico>"
      "<PrestadorServico><IdentificacaoPrestador><CnpjCpf>11222333000181</CnpjCpf></IdentificacaoPrestador>"
      "<RazaoSocial>Prestador</RazaoSocial><Endereco><Cidade>Campinas 3509502</Cidade></Endereco></PrestadorServico>"
      "<TomadorServico><IdentificacaoTomador><CnpjCpf>98765432000198</CnpjCpf></IdentificacaoTomador>"
      "<Endereco><Cidade>Sao Paulo 3550308</Cidade><Telefone>11</Telefone></Endereco></TomadorServico>"
      "<OutrosImpostos><Pis>1</Pis><Cofins>2</Cofins><Csll>3</Csll><Irrf>4</Irrf><Inss>10</Inss></OutrosImpostos>"
      "<NCM>1234</NCM><LinkConsulta>https://g.example/?a=1&amp;amp;b=2</LinkConsulta></Nfse></ConsultaNfseResposta>";
  // Two reads into the same note: the net amount is each note's own.
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    TNFSe n;
    if (vez == 1) n.Servico.Valores.ValorInss = 99;
    ASSERT_TRUE(RegistroLido(prov, "TNFSeR_GeisWeb", n, nota));
    EXPECT_EQ(n.tpXML, TtpXML::txmlNFSe);
  }
  TNFSe n;
  ASSERT_TRUE(RegistroLido(prov, "TNFSeR_GeisWeb", n, nota));
  // The NFS-e form reads from the root: here "Nfse" is one level below it.
  EXPECT_EQ(n.Numero, "");
  ASSERT_TRUE(RegistroLido(prov, "TNFSeR_GeisWeb", n, nota.substr(nota.find("<Nfse>"),
                                                              nota.find("</Nfse>") + 7 - nota.find("<Nfse>"))));
  EXPECT_EQ(n.Numero, "880");
  EXPECT_EQ(n.CodigoVerificacao, "XYZ");
  EXPECT_EQ(n.IdentificacaoRps.Numero, "27");
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyy-mm-dd", n.dhRecebimento), "2026-02-10");
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyy-mm-dd", n.Competencia), "2026-02-01");
  EXPECT_EQ(n.RegimeEspecialTributacao, TnfseRegimeEspecialTributacao::retSimplesNacional);
  EXPECT_EQ(n.SituacaoNfse, TStatusNFSe::snCancelado);
  EXPECT_EQ(n.Servico.Discriminacao, "A\r\nB");
  EXPECT_EQ(n.Servico.CodigoTributacaoMunicipio, "1701");
  EXPECT_EQ(n.Servico.CodigoMunicipio, "3509502");
  EXPECT_EQ(n.Prestador.Endereco.xMunicipio, "Campinas 3509502");
  EXPECT_EQ(n.Tomador.Endereco.xMunicipio, "3550308");
  EXPECT_EQ(n.Tomador.Contato.Telefone, "");
  EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorServicos, 1000);
  EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorIss, 50);
  EXPECT_DOUBLE_EQ(n.Servico.Valores.RetencoesFederais, 20);
  EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorLiquidoNfse, 1000 - 10 - 20);
  EXPECT_EQ(n.Servico.CodigoNCM, "1234");
  EXPECT_EQ(n.Link, "https://g.example/?a=1&b=2");
  // Read again into a note that held another INSS: the same net amount.
  n.Servico.Valores.ValorInss = 99;
  ASSERT_TRUE(RegistroLido(prov, "TNFSeR_GeisWeb", n, nota.substr(nota.find("<Nfse>"),
                                                              nota.find("</Nfse>") + 7 - nota.find("<Nfse>"))));
  EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorLiquidoNfse, 970);
}

TEST_F(GeisWeb, TipoDeLancamentoESituacao) {
  const struct {
    const char* letra;
    TTipoLancamento tipo;
    TStatusNFSe situacao;
  } casos[] = {
      {"N", TTipoLancamento::tlDevidoNoMunicPrestador, TStatusNFSe::snNormal},
      {"T", TTipoLancamento::tlDevidoNoMunicTomador, TStatusNFSe::snNormal},
      {"P", TTipoLancamento::tlSimplesNacional, TStatusNFSe::snNormal},
      {"R", TTipoLancamento::tlIsentoImune, TStatusNFSe::snNormal},
      {"C", TTipoLancamento::tlCancelado, TStatusNFSe::snCancelado},
      {"X", TTipoLancamento::tlDevidoNoMunicPrestador, TStatusNFSe::snNormal},
      {"", TTipoLancamento::tlDevidoNoMunicPrestador, TStatusNFSe::snNormal},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.letra);
    TNFSe n;
    ASSERT_TRUE(RegistroLido(prov, "TNFSeR_GeisWeb", n,
                             std::string("<Rps><Servico><TipoLancamento>") + c.letra +
                                 "</TipoLancamento></Servico></Rps>"));
    EXPECT_EQ(n.tpXML, TtpXML::txmlRPS);
    EXPECT_EQ(n.Servico.TipoLancamento, c.tipo);
    EXPECT_EQ(n.SituacaoNfse, c.situacao);
  }
}

TEST_F(GeisWeb, NossoRpsLidoDeVolta) {
  TNFSe n;
  Nota(n);
  n.IBSCBS.valores.trib.gIBSCBS.CST = VozuDFeConversao::TCSTIBSCBS::cst200;
  n.IBSCBS.valores.trib.gIBSCBS.cClassTrib = "200001";
  const std::string xml = Escrever(n, TVersaoNFSe::ve101);
  TNFSe lida;
  ASSERT_TRUE(RegistroLido(prov, "TNFSeR_GeisWeb", lida, xml));
  EXPECT_EQ(lida.tpXML, TtpXML::txmlRPS);
  EXPECT_EQ(lida.IdentificacaoRps.Numero, "27");
  EXPECT_EQ(lida.DataEmissao, n.DataEmissao);
  EXPECT_EQ(lida.Servico.ItemListaServico, "1701");
  EXPECT_EQ(lida.Servico.Discriminacao, "Linha um\r\nLinha dois");
  EXPECT_EQ(lida.Servico.TipoLancamento, TTipoLancamento::tlDevidoNoMunicTomador);
  EXPECT_EQ(lida.Tomador.Endereco.xMunicipio, "3550308");
  EXPECT_DOUBLE_EQ(lida.Servico.Valores.Aliquota, 5);
  EXPECT_DOUBLE_EQ(lida.Servico.Valores.ValorLiquidoNfse, 1000 - 11);
  EXPECT_DOUBLE_EQ(lida.Servico.Valores.RetencoesFederais, 17.5);
  EXPECT_EQ(lida.OrgaoGerador.CodigoMunicipio, "3509502");
  EXPECT_EQ(lida.IBSCBS.valores.trib.gIBSCBS.cClassTrib, "200001");
  // Not read back: the regime (only in a note's root) and the taker's
  // foreign items.
  EXPECT_EQ(lida.RegimeEspecialTributacao, TnfseRegimeEspecialTributacao::retNenhum);
}

TEST_F(GeisWeb, EntradaRuim) {
  TRegistroLer ler = [this](const std::string& texto, TNFSe& n, bool ini) {
    return LerPorNome(prov, TFamiliaLeiaute::Proprio, "TNFSeR_GeisWeb", texto, n, ini);
  };
  RegistroConfereEntradaRuim(ler);
}

}  // namespace
}  // namespace vero::documents::nfse::testes
