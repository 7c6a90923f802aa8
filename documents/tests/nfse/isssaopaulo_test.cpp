// The ISSSaoPaulo layout: the INI fixture's RPS element by element and
// through the 1.00 request schema, the choices of each version (amounts,
// rate, taker, intermediary, place of service, the reform group), the
// returned note from a fixture, our own RPS written, read and written
// again, and bad input.

#include <gtest/gtest.h>

#include <string>

#include "documents/nfse/VozuNFSeXIniReader.h"
#include "documents/tests/nfse/LeiautesPorNome.h"
#include "documents/tests/nfse/ProvedorABRASF.h"
#include "documents/tests/nfse/ProvedorProprios.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse::testes {
namespace {

using vero::rtl::EncodeDate;
using Fam = TFamiliaLeiaute;

const std::string kEsquemas =
    std::string(VERO_SOURCE_DIR) + "/testdata/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/PAULISTANA/";

class TProvedorSaoPaulo : public TProvedorABRASF {
 public:
  TProvedorSaoPaulo() : TProvedorABRASF("") { Geral.QuebradeLinha = "|"; }
  vero::rtl::TDateTime Agora() override { return vero::rtl::EncodeDateTime(2026, 2, 3, 4, 5, 6, 0); }
};

// The RPS inside the request the schema describes: the prefixed request
// leaves the RPS and its children unqualified, as the schema wants them.
std::string Pedido(const std::string& rps) {
  return "<p:PedidoEnvioRPS xmlns:p=\"http://www.prefeitura.sp.gov.br/nfe\"><Cabecalho Versao=\"1\">"
         "<CPFCNPJRemetente><CNPJ>11222333000181</CNPJ></CPFCNPJRemetente></Cabecalho>" +
         rps + AssinaturaVazia() + "</p:PedidoEnvioRPS>";
}

std::string Sem(std::string xml, const std::string& tag) {
  const size_t a = xml.find("<" + tag + ">");
  if (a == std::string::npos) return xml;
  const size_t b = xml.find("</" + tag + ">", a);
  return xml.erase(a, b + tag.size() + 3 - a);
}

// The optional elements the fixture leaves empty.
void Completar(TNFSe& n) {
  n.Servico.ValorCargaTributaria = 300.4;
  n.Servico.PercentualCargaTributaria = 20.03;
  n.Servico.FonteCargaTributaria = "IBPT";
  n.ConstrucaoCivil.nCei = "123456789012";
  n.ConstrucaoCivil.nMatri = "55";
  n.ConstrucaoCivil.nNumeroEncapsulamento = "77";
  n.Servico.ValorTotalRecebido = 1200;
}

class ISSSaoPaulo : public ::testing::Test {
 protected:
  void Nota(TNFSe& n) { ASSERT_TRUE(LerIniNFSe(RegistroFixtura("isssaopaulo-rps.ini"), n, prov)); }
  std::string Escrever(TNFSe& n, TVersaoNFSe versao = TVersaoNFSe::ve100, std::string* alertas = nullptr) {
    return EscreverPorNome(prov, Fam::Proprio, "TNFSeW_ISSSaoPaulo", n, alertas, versao);
  }
  bool Ler(TNFSe& n, const std::string& texto) {
    return LerPorNome(prov, Fam::Proprio, "TNFSeR_ISSSaoPaulo", texto, n);
  }
  TProvedorSaoPaulo prov;
};

TEST_F(ISSSaoPaulo, RpsDaFixturaElementoAElemento) {
  TNFSe n;
  Nota(n);
  std::string alertas;
  EXPECT_EQ(Escrever(n, TVersaoNFSe::ve100, &alertas),
            "<RPS><Assinatura>QUJDREVGR0g=</Assinatura><ChaveRPS><InscricaoPrestador>39616924</InscricaoPrestador>"
            "<SerieRPS>A1</SerieRPS><NumeroRPS>4105</NumeroRPS></ChaveRPS><TipoRPS>RPS</TipoRPS>"
            "<DataEmissao>2026-01-20</DataEmissao><StatusRPS>N</StatusRPS><TributacaoRPS>F</TributacaoRPS>"
            "<ValorServicos>1500</ValorServicos><ValorDeducoes>100.50</ValorDeducoes><ValorPIS>9.75</ValorPIS>"
            "<ValorCOFINS>45</ValorCOFINS><CodigoServico>0107</CodigoServico>"
            "<AliquotaServicos>0.05</AliquotaServicos><ISSRetido>false</ISSRetido>"
            "<CPFCNPJTomador><CPF>12345678909</CPF></CPFCNPJTomador>"
            "<InscricaoMunicipalTomador>12345678</InscricaoMunicipalTomador>"
            "<RazaoSocialTomador>Cliente &amp; Filhos</RazaoSocialTomador><EnderecoTomador>"
            "<TipoLogradouro>R</TipoLogradouro><Logradouro>Rua das Flores</Logradouro>"
            "<NumeroEndereco>100</NumeroEndereco><ComplementoEndereco>Sala 2</ComplementoEndereco>"
            "<Bairro>Centro</Bairro><Cidade>3550308</Cidade><UF>SP</UF><CEP>01001000</CEP></EnderecoTomador>"
            "<EmailTomador>cliente@example.com</EmailTomador>"
            "<CPFCNPJIntermediario><CNPJ>11222333000181</CNPJ></CPFCNPJIntermediario>"
            "<InscricaoMunicipalIntermediario>87654321</InscricaoMunicipalIntermediario>"
            "<ISSRetidoIntermediario>false</ISSRetidoIntermediario>"
            "<EmailIntermediario>inter@example.com</EmailIntermediario>"
            "<Discriminacao>Desenvolvimento|Suporte</Discriminacao><MunicipioPrestacao>3509502</MunicipioPrestacao>"
            "</RPS>\n");
  EXPECT_EQ(alertas, "");
  EXPECT_EQ(n.InfID.ID, "4105");
}

// The version 1 schema ends the RPS at ValorTotalRecebido: the message
// passes as written, also with the values only 2.00 has room for filled.
TEST_F(ISSSaoPaulo, Versao100PassaNoEsquemaDoPedido) {
  TNFSe n;
  Nota(n);
  Completar(n);
  n.Servico.Valores.ValorMulta = 3;
  n.Servico.Valores.ValorJuros = 1.5;
  n.Servico.CodigoNCM = "84713012";
  const std::string rps = Escrever(n);
  EXPECT_EQ(Esquema(Pedido(rps), kEsquemas + "PedidoEnvioRPS_v01.xsd"), "");
  EXPECT_EQ(rps.find("RetencaoPisCofins"), std::string::npos) << rps;
  // A substitution: an empty ISSRetido, which the schema refuses.
  n.Servico.Valores.IssRetido = TnfseIssRetido::stSubstituicao;
  EXPECT_NE(Esquema(Pedido(Escrever(n)), kEsquemas + "PedidoEnvioRPS_v01.xsd"), "");
}

TEST_F(ISSSaoPaulo, EscolhasDoEscritor) {
  const struct {
    const char* caso;
    TVersaoNFSe versao;
    void (*ajuste)(TNFSe&);
    const char* presente;
    const char* ausente;
  } casos[] = {
      {"1.00: os federais zerados ficam de fora", TVersaoNFSe::ve100,
       [](TNFSe& n) { n.Servico.Valores.ValorPis = 0; },
       "<ValorDeducoes>100.50</ValorDeducoes><ValorCOFINS>45</ValorCOFINS>", "<ValorINSS>"},
      {"2.00: sem ValorServicos, federais mesmo zerados", TVersaoNFSe::ve200, [](TNFSe&) {},
       "<StatusRPS>N</StatusRPS><TributacaoRPS>F</TributacaoRPS><ValorDeducoes>100.50</ValorDeducoes>"
       "<ValorPIS>9.75</ValorPIS><ValorCOFINS>45</ValorCOFINS><ValorINSS>0</ValorINSS><ValorIR>0</ValorIR>"
       "<ValorCSLL>0</ValorCSLL>",
       "<ValorServicos>"},
      {"outra versão: nem ValorServicos nem federais zerados", TVersaoNFSe::ve101, [](TNFSe&) {},
       "<ValorDeducoes>100.50</ValorDeducoes><ValorPIS>", "<ValorServicos>"},
      {"outra versão: nada só de 2.00", TVersaoNFSe::ve101, [](TNFSe&) {}, "</MunicipioPrestacao></RPS>",
       "<ValorIPI>"},
      {"2.00: a retenção de PIS/COFINS e o que segue", TVersaoNFSe::ve200,
       [](TNFSe& n) { n.Servico.Valores.ValorMulta = 3; },
       "</MunicipioPrestacao><RetencaoPisCofins>0</RetencaoPisCofins><ValorFinalCobrado>", "(nada)"},
      {"1.00: nada depois de ValorTotalRecebido", TVersaoNFSe::ve100,
       [](TNFSe& n) {
         n.Servico.Valores.ValorMulta = 3;
         n.Servico.CodigoNCM = "84713012";
       },
       "</MunicipioPrestacao></RPS>", "<ValorMulta>"},
      {"centavos", TVersaoNFSe::ve100, [](TNFSe& n) { n.Servico.Valores.ValorServicos = 1500.5; },
       "<ValorServicos>1500.50</ValorServicos>", "(nada)"},
      {"alíquota em fração", TVersaoNFSe::ve100, [](TNFSe& n) { n.Servico.Valores.Aliquota = 0.05; },
       "<AliquotaServicos>0.05</AliquotaServicos>", "(nada)"},
      {"alíquota 2,5%", TVersaoNFSe::ve100, [](TNFSe& n) { n.Servico.Valores.Aliquota = 2.5; },
       "<AliquotaServicos>0.025</AliquotaServicos>", "(nada)"},
      {"alíquota zero", TVersaoNFSe::ve100, [](TNFSe& n) { n.Servico.Valores.Aliquota = 0; },
       "<AliquotaServicos>0</AliquotaServicos>", "(nada)"},
      {"ISS retido", TVersaoNFSe::ve100,
       [](TNFSe& n) { n.Servico.Valores.IssRetido = TnfseIssRetido::stRetencao; }, "<ISSRetido>true</ISSRetido>",
       "(nada)"},
      {"cupom, cancelado", TVersaoNFSe::ve100,
       [](TNFSe& n) {
         n.IdentificacaoRps.Tipo = TTipoRPS::trCupom;
         n.StatusRps = TStatusRPS::srCancelado;
       },
       "<TipoRPS>RPS-C</TipoRPS><DataEmissao>2026-01-20</DataEmissao><StatusRPS>C</StatusRPS>", "(nada)"},
      {"1.00: tomador só com NIF", TVersaoNFSe::ve100,
       [](TNFSe& n) {
         n.Tomador.IdentificacaoTomador.CNPJCPF.clear();
         n.Tomador.IdentificacaoTomador.NIF = "X99";
       },
       "</ISSRetido><InscricaoMunicipalTomador>", "<CPFCNPJTomador>"},
      {"2.00: tomador só com NIF", TVersaoNFSe::ve200,
       [](TNFSe& n) {
         n.Tomador.IdentificacaoTomador.CNPJCPF.clear();
         n.Tomador.IdentificacaoTomador.NIF = "X99";
       },
       "<CPFCNPJTomador><NIF>X99</NIF></CPFCNPJTomador>", "(nada)"},
      {"2.00: tomador sem documento", TVersaoNFSe::ve200,
       [](TNFSe& n) { n.Tomador.IdentificacaoTomador.CNPJCPF.clear(); }, "</ISSRetido><InscricaoMunicipalTomador>",
       "<CPFCNPJTomador>"},
      {"tomador vazio: endereço vazio", TVersaoNFSe::ve100, [](TNFSe& n) { n.Tomador = TDadosTomador{}; },
       "</ISSRetido><EnderecoTomador></EnderecoTomador><CPFCNPJIntermediario>", "<RazaoSocialTomador>"},
      {"intermediário sem documento", TVersaoNFSe::ve100,
       [](TNFSe& n) { n.Intermediario.IdentificacaoIntermediario.CNPJCPF = "./-"; },
       "</EmailTomador><Discriminacao>", "Intermediario"},
      {"tributado no município", TVersaoNFSe::ve100,
       [](TNFSe& n) { n.TipoTributacaoRPS = TTipoTributacaoRPS::ttTribnoMun; }, "<TributacaoRPS>T</TributacaoRPS>",
       "<MunicipioPrestacao>"},
      {"isento no município", TVersaoNFSe::ve100,
       [](TNFSe& n) { n.TipoTributacaoRPS = TTipoTributacaoRPS::ttTribnoMunIsento; },
       "<TributacaoRPS>A</TributacaoRPS>", "<MunicipioPrestacao>"},
      {"imune no município", TVersaoNFSe::ve100,
       [](TNFSe& n) { n.TipoTributacaoRPS = TTipoTributacaoRPS::ttTribnoMunImune; },
       "<TributacaoRPS>M</TributacaoRPS>", "<MunicipioPrestacao>"},
      {"suspensa no município", TVersaoNFSe::ve100,
       [](TNFSe& n) { n.TipoTributacaoRPS = TTipoTributacaoRPS::ttTribnoMunSuspensa; },
       "<TributacaoRPS>X</TributacaoRPS>", "(nada)"},
      {"2.00: local da prestação", TVersaoNFSe::ve200, [](TNFSe&) {},
       "<ExigibilidadeSuspensa>0</ExigibilidadeSuspensa><NBS></NBS><cLocPrestacao>3509502</cLocPrestacao></RPS>",
       "<cPaisPrestacao>"},
      {"2.00: país da prestação", TVersaoNFSe::ve200,
       [](TNFSe& n) {
         n.Servico.CodigoMunicipio.clear();
         n.Servico.CodigoPais = 1058;
         n.Servico.ExigibilidadeISS = TnfseExigibilidadeISS::exiSuspensaProcessoAdministrativo;
       },
       "<ExigibilidadeSuspensa>1</ExigibilidadeSuspensa><NBS></NBS><cPaisPrestacao>BR</cPaisPrestacao></RPS>",
       "<cLocPrestacao>"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    TNFSe n;
    Nota(n);
    c.ajuste(n);
    RegistroConfereTrecho(Escrever(n, c.versao), c.presente, c.ausente);
  }
}

TEST_F(ISSSaoPaulo, RetidoSemCodigoEValorFinalCobrado) {
  TNFSe n;
  Nota(n);
  n.Servico.Valores.IssRetido = TnfseIssRetido::stNenhum;
  n.Servico.Valores.ValorInicialCobrado = 100;
  std::string alertas;
  const std::string xml = Escrever(n, TVersaoNFSe::ve200, &alertas);
  EXPECT_NE(xml.find("<ISSRetido></ISSRetido>"), std::string::npos) << xml;
  EXPECT_NE(alertas.find("ISSRetido"), std::string::npos) << alertas;
  EXPECT_NE(alertas.find("Nenhum valor informado"), std::string::npos) << alertas;
  EXPECT_NE(xml.find("<ValorFinalCobrado>100</ValorFinalCobrado>"), std::string::npos) << xml;
  EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorFinalCobrado, 100);
  // A final value of its own stays; 1.00 fills nothing.
  TNFSe m;
  Nota(m);
  m.Servico.Valores.ValorInicialCobrado = 100;
  m.Servico.Valores.ValorFinalCobrado = 90;
  EXPECT_NE(Escrever(m, TVersaoNFSe::ve200).find("<ValorFinalCobrado>90</ValorFinalCobrado>"), std::string::npos);
  m.Servico.Valores.ValorFinalCobrado = 0;
  EXPECT_EQ(Escrever(m).find("ValorFinalCobrado"), std::string::npos);
  EXPECT_DOUBLE_EQ(m.Servico.Valores.ValorFinalCobrado, 0);
}

// The reform group: the base group without the classification codes and
// the deferral, the recipient's reason as "NaoNIF", the works' property as
// "imovelobra" (last) and the document kind as a number.
TEST_F(ISSSaoPaulo, GrupoIBSCBS) {
  TNFSe n;
  Nota(n);
  TIBSCBSDPS& i = n.IBSCBS;
  i.dest.RazaoSocial = "Destino";
  i.dest.cNaoNIF = TNaoNIF::tnnNaoExigencia;
  i.imovel.inscImobFisc = "IMV-1";
  i.imovel.Endereco.Logradouro = "Rua da Obra";
  n.ConstrucaoCivil.CodigoObra = "OBRA-9";
  i.valores.trib.gIBSCBS.CST = VozuDFeConversao::TCSTIBSCBS::cst000;
  i.valores.trib.gIBSCBS.cClassTrib = "000001";
  i.valores.trib.gIBSCBS.gDif.pDifUF = 5;
  i.valores.trib.gIBSCBS.gTribRegular.CSTReg = VozuDFeConversao::TCSTIBSCBS::cst000;
  i.valores.trib.gIBSCBS.gTribRegular.cClassTribReg = "000001";
  auto& d = *i.valores.gReeRepRes.documentos.New();
  d.docOutro.nDoc = "D-1";
  d.tpReeRepRes = VozuNFSeXConversao::TtpReeRepRes::trrr01;
  d.vlrReeRepRes = 10;
  const std::string xml = Escrever(n, TVersaoNFSe::ve200);
  const std::string grupo = xml.substr(xml.find("<IBSCBS>"));
  EXPECT_NE(grupo.find("<dest><NaoNIF>2</NaoNIF><xNome>Destino</xNome></dest>"), std::string::npos) << grupo;
  EXPECT_NE(grupo.find("<tpReeRepRes>1</tpReeRepRes>"), std::string::npos) << grupo;
  EXPECT_NE(grupo.find("<gIBSCBS><cClassTrib>000001</cClassTrib><gTribRegular><cClassTribReg>"), std::string::npos)
      << grupo;
  EXPECT_NE(grupo.find("<imovelobra><inscImobFisc>IMV-1</inscImobFisc><cObra>OBRA-9</cObra></imovelobra></IBSCBS>"
                       "</RPS>"),
            std::string::npos)
      << grupo;
  for (const char* fora : {"<CST>", "<CSTReg>", "<cCredPres>", "<gDif>", "<imovel>", "<cNaoNIF>"})
    EXPECT_EQ(grupo.find(fora), std::string::npos) << fora;
  // Only the class set: the group is written; nothing set: it is not.
  TNFSe m;
  Nota(m);
  m.IBSCBS.valores.trib.gIBSCBS.cClassTrib = "000001";
  EXPECT_NE(Escrever(m).find("<IBSCBS>"), std::string::npos);
  m.IBSCBS.valores.trib.gIBSCBS.cClassTrib.clear();
  EXPECT_EQ(Escrever(m).find("<IBSCBS>"), std::string::npos);
  // The property by its code, then by its address.
  m.IBSCBS.valores.trib.gIBSCBS.cClassTrib = "000001";
  m.IBSCBS.imovel.cCIB = "12345678";
  m.ConstrucaoCivil.CodigoObra = "OBRA-9";
  EXPECT_NE(Escrever(m).find("<imovelobra><cCIB>12345678</cCIB></imovelobra>"), std::string::npos);
  m.IBSCBS.imovel.cCIB.clear();
  m.ConstrucaoCivil.CodigoObra.clear();
  m.IBSCBS.imovel.Endereco.Logradouro = "Rua da Obra";
  EXPECT_EQ(Escrever(m).find("<imovelobra>"), std::string::npos);
  m.IBSCBS.imovel.Endereco.CEP = "01001000";
  EXPECT_NE(Escrever(m).find("<imovelobra><end><CEP>01001000</CEP><xLgr>Rua da Obra</xLgr>"), std::string::npos)
      << Escrever(m);
}

TEST_F(ISSSaoPaulo, NotaDaFixtura) {
  TNFSe n;
  n.Servico.Valores.DescontoIncondicionado = 0;
  ASSERT_TRUE(Ler(n, RegistroFixtura("isssaopaulo-nfse.xml")));
  EXPECT_EQ(n.tpXML, TtpXML::txmlNFSe);
  EXPECT_EQ(n.dhRecebimento, vero::rtl::EncodeDateTime(2026, 2, 3, 4, 5, 6, 0));
  EXPECT_EQ(n.SituacaoNfse, TStatusNFSe::snCancelado);
  EXPECT_EQ(n.NfseCancelamento.DataHora, EncodeDate(2026, 1, 25));
  EXPECT_EQ(n.NumeroLote, "7712");
  EXPECT_EQ(n.DataEmissao, vero::rtl::EncodeDateTime(2026, 1, 21, 14, 5, 9, 0));
  EXPECT_EQ(n.Competencia, n.DataEmissao);
  EXPECT_EQ(n.DataEmissaoRps, EncodeDate(2026, 1, 20));
  EXPECT_EQ(n.TipoTributacaoRPS, TTipoTributacaoRPS::ttTribnoMunIsento);
  EXPECT_EQ(n.OptanteSimplesNacional, TnfseSimNao::snNao);
  // "0" before the normalised code, as the layout keeps its items.
  EXPECT_EQ(n.Servico.ItemListaServico, "029.19");
  EXPECT_EQ(n.Servico.Discriminacao, "Desenvolvimento\r\nSuporte");
  const TValores& v = n.Servico.Valores;
  EXPECT_EQ(v.IssRetido, TnfseIssRetido::stNormal);
  EXPECT_DOUBLE_EQ(v.Aliquota, 5);
  EXPECT_DOUBLE_EQ(v.ValorIss, 69.98);
  EXPECT_DOUBLE_EQ(v.RetencoesFederais, 69.75);
  EXPECT_DOUBLE_EQ(v.ValorLiquidoNfse, 1500 - 69.75 - 100.5);
  EXPECT_DOUBLE_EQ(n.ValoresNfse.ValorLiquidoNfse, v.ValorLiquidoNfse);
  EXPECT_DOUBLE_EQ(n.ValoresNfse.BaseCalculo, 1399.5);
  EXPECT_DOUBLE_EQ(v.BaseCalculo, 1399.5);
  EXPECT_DOUBLE_EQ(n.ValoresNfse.Aliquota, 5);
  EXPECT_EQ(n.Prestador.RazaoSocial, "Prestador Paulista Ltda");
  EXPECT_EQ(n.Prestador.Contato.Email, "prestador@example.com");
  // The RPS key's inscription overwrites the note key's.
  EXPECT_EQ(n.Prestador.IdentificacaoPrestador.InscricaoMunicipal, "39616925");
  EXPECT_EQ(n.Numero, "881");
  EXPECT_EQ(n.CodigoVerificacao, "XK2P-9QWE");
  EXPECT_EQ(n.IdentificacaoRps.Numero, "4105");
  EXPECT_EQ(n.IdentificacaoRps.Serie, "A1");
  EXPECT_EQ(n.InfID.ID, "4105A1");
  EXPECT_EQ(n.Prestador.IdentificacaoPrestador.CNPJCPF, "12345678909");
  EXPECT_EQ(n.Prestador.Endereco.TipoLogradouro, "AV");
  EXPECT_EQ(n.Prestador.Endereco.Endereco, "Paulista");
  EXPECT_EQ(n.Prestador.Endereco.CodigoMunicipio, "3550308");
  EXPECT_EQ(n.Tomador.IdentificacaoTomador.CNPJCPF, "11222333000181");
  EXPECT_EQ(n.Tomador.RazaoSocial, "Cliente & Filhos");
  EXPECT_EQ(n.Tomador.Endereco.CodigoMunicipio, "3509502");
  EXPECT_EQ(n.Tomador.Endereco.UF, "SP");
  // Exempt in the municipality: the provider's city; an empty place: the
  // provider's city as well.
  EXPECT_EQ(n.Servico.MunicipioIncidencia, 3550308);
  EXPECT_EQ(n.Servico.CodigoMunicipio, "3550308");
  EXPECT_EQ(n.ConstrucaoCivil.nNumeroEncapsulamento, "55");
  EXPECT_DOUBLE_EQ(n.Servico.ValorTotalRecebido, 1400.25);
  EXPECT_EQ(n.Servico.Valores.tribFed.tpRetPisCofins, TtpRetPisCofins::trpcRetido);
  EXPECT_EQ(n.Servico.CodigoNBS, "115013000");
  EXPECT_EQ(n.IBSCBS.dest.RazaoSocial, "Destino Exterior");
  EXPECT_EQ(n.IBSCBS.dest.cNaoNIF, TNaoNIF::tnnNaoExigencia);
  EXPECT_EQ(n.IBSCBS.dest.Email, "dest@example.com");
  const TIBSCBSNfse& r = n.infNFSe.IBSCBS;
  EXPECT_DOUBLE_EQ(r.valores.vBC, 1399.5);
  EXPECT_DOUBLE_EQ(r.valores.uf.pIBSUF, 0.1);
  EXPECT_DOUBLE_EQ(r.valores.mun.pIBSMun, 0.05);
  EXPECT_DOUBLE_EQ(r.valores.fed.pCBS, 0.9);
  EXPECT_DOUBLE_EQ(r.totCIBS.gIBS.vIBSTot, 2.1);
  EXPECT_DOUBLE_EQ(r.totCIBS.gCBS.vCBS, 12.6);
  EXPECT_DOUBLE_EQ(r.totCIBS.gTribCompraGov.pCBS, 0.3);
  EXPECT_DOUBLE_EQ(r.totCIBS.gTribRegular.vTribRegCBS, 4.2);
  EXPECT_DOUBLE_EQ(r.totCIBS.gTribRegular.pAliqEfeRegCBS, 0);
}

TEST_F(ISSSaoPaulo, NotaElementosAusentesETrocados) {
  const struct {
    const char* caso;
    const char* de;
    const char* para;
    void (*confere)(const TNFSe&);
  } casos[] = {
      {"sem OpcaoSimples", "<OpcaoSimples>0</OpcaoSimples>", "",
       [](const TNFSe& n) { EXPECT_EQ(n.OptanteSimplesNacional, TnfseSimNao::snSim); }},
      {"sem ISSRetido", "<ISSRetido>false</ISSRetido>", "",
       [](const TNFSe& n) { EXPECT_EQ(n.Servico.Valores.IssRetido, TnfseIssRetido::stRetencao); }},
      {"situação normal", "<StatusNFe>C</StatusNFe>", "<StatusNFe>N</StatusNFe>",
       [](const TNFSe& n) {
         EXPECT_EQ(n.SituacaoNfse, TStatusNFSe::snNormal);
         EXPECT_EQ(n.NfseCancelamento.DataHora, 0);
       }},
      {"letra desconhecida", "<TributacaoNFe>A</TributacaoNFe>", "<TributacaoNFe>Q</TributacaoNFe>",
       [](const TNFSe& n) { EXPECT_EQ(n.TipoTributacaoRPS, TTipoTributacaoRPS::ttTribnoMun); }},
      {"fora do município: o do tomador", "<TributacaoNFe>A</TributacaoNFe>", "<TributacaoNFe>F</TributacaoNFe>",
       [](const TNFSe& n) { EXPECT_EQ(n.Servico.MunicipioIncidencia, 3509502); }},
      {"local da prestação", "<MunicipioPrestacao></MunicipioPrestacao>",
       "<MunicipioPrestacao>3304557</MunicipioPrestacao>",
       [](const TNFSe& n) { EXPECT_EQ(n.Servico.CodigoMunicipio, "3304557"); }},
      {"sem ChaveRPS: a inscrição da nota", "<InscricaoPrestador>39616925</InscricaoPrestador>", "",
       [](const TNFSe& n) { EXPECT_EQ(n.Prestador.IdentificacaoPrestador.InscricaoMunicipal, ""); }},
      {"CNPJ do prestador", "<CPF>12345678909</CPF>", "<CNPJ>11222333000181</CNPJ>",
       [](const TNFSe& n) { EXPECT_EQ(n.Prestador.IdentificacaoPrestador.CNPJCPF, "11222333000181"); }},
      {"sem retorno complementar", "<RetornoComplementarIBSCBS>", "<Outro>",
       [](const TNFSe& n) { EXPECT_DOUBLE_EQ(n.infNFSe.IBSCBS.valores.vBC, 7); }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    std::string xml = RegistroFixtura("isssaopaulo-nfse.xml");
    const std::string de = c.de;
    xml.replace(xml.find(de), de.size(), c.para);
    if (de == "<RetornoComplementarIBSCBS>")
      xml.replace(xml.find("</RetornoComplementarIBSCBS>"), 28, "</Outro>");
    TNFSe n;
    n.infNFSe.IBSCBS.valores.vBC = 7;
    ASSERT_TRUE(Ler(n, xml));
    c.confere(n);
  }
}

// Written, read and written again. Lost on the way: the RPS type (always
// plain), the service's tax-burden values (read into the note's own), the
// taker's city name, and the 2.00 elements, which the RPS form does not read.
TEST_F(ISSSaoPaulo, RpsEscritoLidoEscrito) {
  TNFSe n;
  Nota(n);
  Completar(n);
  n.Servico.Valores.ValorIr = 15;
  n.Intermediario.IssRetido = TnfseIssRetido::stRetencao;
  const std::string xml = Escrever(n);
  TNFSe lida;
  ASSERT_TRUE(Ler(lida, xml));
  EXPECT_EQ(lida.tpXML, TtpXML::txmlRPS);
  EXPECT_EQ(lida.Assinatura, "QUJDREVGR0g=");
  EXPECT_EQ(lida.DataEmissao, n.DataEmissao);
  EXPECT_EQ(lida.StatusRps, TStatusRPS::srNormal);
  EXPECT_EQ(lida.TipoTributacaoRPS, TTipoTributacaoRPS::ttTribforaMun);
  EXPECT_EQ(lida.InfID.ID, "4105A1");
  EXPECT_EQ(lida.Servico.ItemListaServico, "0107");
  EXPECT_EQ(lida.Servico.Discriminacao, "Desenvolvimento\r\nSuporte");
  EXPECT_DOUBLE_EQ(lida.ValorCargaTributaria, 300.4);
  EXPECT_DOUBLE_EQ(lida.PercentualCargaTributaria, 20.03);
  EXPECT_DOUBLE_EQ(lida.Servico.ValorCargaTributaria, 0);
  EXPECT_EQ(lida.Servico.MunicipioIncidencia, 3509502);
  const TValores& v = lida.Servico.Valores;
  EXPECT_DOUBLE_EQ(v.Aliquota, 0.05);
  EXPECT_DOUBLE_EQ(v.RetencoesFederais, 9.75 + 45 + 15);
  EXPECT_DOUBLE_EQ(v.ValorLiquidoNfse, 1500 - (9.75 + 45 + 15) - 100.5);
  EXPECT_DOUBLE_EQ(v.ValorTotalNotaFiscal, 1500);
  EXPECT_DOUBLE_EQ(lida.ValoresNfse.BaseCalculo, 0);
  EXPECT_EQ(lida.Intermediario.IdentificacaoIntermediario.CNPJCPF, "11222333000181");
  EXPECT_EQ(lida.Intermediario.IssRetido, TnfseIssRetido::stRetencao);
  EXPECT_EQ(lida.Tomador.Endereco.CEP, "01001000");
  // Written again with what the form moved or lost put back.
  lida.InfID.ID.clear();
  lida.Servico.ValorCargaTributaria = lida.ValorCargaTributaria;
  lida.Servico.PercentualCargaTributaria = lida.PercentualCargaTributaria;
  lida.Servico.CodigoMunicipio = std::to_string(lida.Servico.MunicipioIncidencia);
  EXPECT_EQ(Escrever(lida), xml);
}

TEST_F(ISSSaoPaulo, RpsAusentesETipoPorTexto) {
  TNFSe n;
  n.Servico.Valores.IssRetido = TnfseIssRetido::stRetencao;
  ASSERT_TRUE(Ler(n, "<RPS><ChaveRPS><NumeroRPS>12</NumeroRPS></ChaveRPS></RPS>"));
  EXPECT_EQ(n.tpXML, TtpXML::txmlRPS);
  EXPECT_EQ(n.StatusRps, TStatusRPS::srCancelado);
  EXPECT_EQ(n.Servico.Valores.IssRetido, TnfseIssRetido::stNormal);
  EXPECT_EQ(n.TipoTributacaoRPS, TTipoTributacaoRPS::ttTribnoMun);
  EXPECT_EQ(n.InfID.ID, "12");
  // "NFe" anywhere makes a note: our own RPS whose description holds it.
  TNFSe m;
  Nota(m);
  m.Servico.Discriminacao = "Conserto de NFe";
  const std::string xml = Escrever(m);
  TNFSe lida;
  ASSERT_TRUE(Ler(lida, xml));
  EXPECT_EQ(lida.tpXML, TtpXML::txmlNFSe);
  EXPECT_DOUBLE_EQ(lida.Servico.Valores.Aliquota, 5);
  EXPECT_EQ(lida.Servico.Valores.IssRetido, TnfseIssRetido::stNormal);
}

TEST_F(ISSSaoPaulo, EntradaRuim) {
  const TRegistroLer ler = [this](const std::string& texto, TNFSe& n, bool ini) {
    return LerPorNome(prov, Fam::Proprio, "TNFSeR_ISSSaoPaulo", texto, n, ini);
  };
  RegistroConfereEntradaRuim(ler);
  RegistroConfereCortes(ler, {"isssaopaulo-nfse.xml"});
}

}  // namespace
}  // namespace vero::documents::nfse::testes
