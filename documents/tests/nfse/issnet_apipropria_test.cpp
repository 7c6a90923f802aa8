// ISSNet's own API through the factory against the stand-in's "issnet_api"
// row (our description of its SOAP face; the DPS and event signatures
// judged by xmlsec1): the operations, the emissions by mode, the queries,
// the link query and the cancellation event; the national requests
// passed through on the echo route; the clean-up of the replies and the
// readers over their cases.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "documents/nfse/providers/ISSNet/ISSNetAPIPropriaProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse::testes {
namespace {

using conv::TMetodo;

constexpr const char* kN = "http://www.sped.fazenda.gov.br/nfse";
constexpr const char* kChave = "43210812345678000195550010000000012312345678901234";
const std::string kCabecalho = std::string("<cabecalho versao=\"1.01\" xmlns=\"") + kN +
                               "\"><versaoDados>1.01</versaoDados></cabecalho>";

class ProvedorISSNetAPI : public TRotaWsdlTeste {
 protected:
  void Preparar(bool homologacao = false, const std::string& linhas = "") {
    const std::string eco = servidor.URLNFSe("eco-issnet");
    std::string cidade = "Params=APIPropria:\n" + linhas;
    for (const char* s : {"ConsultarNFSePorChave", "ConsultarEvento", "ConsultarDFe", "ConsultarParam", "ObterDANFSE"})
      cidade += std::string("Pro") + s + "=" + eco + "\n";
    TRotaWsdlTeste::Preparar({.Provedor = "ISSNet", .Versao = "1.01", .Rota = "issnet_api", .LinhasCidade = cidade},
                             homologacao);
    // Its schema file is not among the test data; the route and xmlsec1
    // judge the messages.
    provedor->GetConfigSchemas().Validar = false;
    auto& conf = nfse.Configuracoes();
    conf.Geral().Emitente().CNPJ = "11.222.333/0001-81";
    conf.Geral().Emitente().InscMun = "12345";
    conf.WebServices().SetUF("RS");
    conf.WebServices().TimeZoneConf().SetModoDeteccao(vero::foundation::TTimeZoneModoDeteccao::tzVKN);
  }
  // National DPS notes (the RPS test notes are not valid DPS).
  void Notas(std::initializer_list<const char*> numeros) {
    nfse.NotasFiscais().Clear();
    for (const char* n : numeros) PreencherDpsComponente(nfse.NotasFiscais().New().NFSe(), n);
  }
  // The message a request carried in "nfseDadosMsg", as sent.
  static std::string Dados(const nlohmann::json& p) {
    const std::string corpo = p.value("corpo", "");
    const auto i = corpo.find("<nfseDadosMsg>");
    const auto f = corpo.find("</nfseDadosMsg>");
    return i == std::string::npos || f == std::string::npos ? std::string() : corpo.substr(i + 14, f - i - 14);
  }
  static void ConferirOperacao(const nlohmann::json& p, const std::string& op, bool assinado) {
    ConferirPedido(p, op, assinado);
    EXPECT_EQ(p.value("elemento", ""), std::string("{") + kN + "}" + op);
    EXPECT_EQ(p.value("soapaction", ""), std::string(kN) + "/" + op);
    const std::string corpo = p.value("corpo", "");
    EXPECT_NE(corpo.find("<nfse:" + op + "><nfseCabecMsg>" + kCabecalho + "</nfseCabecMsg><nfseDadosMsg><"),
              std::string::npos)
        << corpo.substr(0, 600);
    EXPECT_NE(corpo.find(std::string("xmlns:nfse=\"") + kN + "\""), std::string::npos);
    EXPECT_EQ(corpo.find("<nfseDadosMsg><?xml"), std::string::npos);
  }
};

TEST_F(ProvedorISSNetAPI, FactoryMakesItWithTheNationalSettingsOfTheSystem) {
  Preparar();
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderISSNetAPIPropria*>(provedor), nullptr);
  const TConfigGeral& g = provedor->GetConfigGeral();
  EXPECT_EQ(g.Layout, TLayout::loPadraoNacional);
  EXPECT_EQ(g.ModoEnvio, TmodoEnvio::meUnitario);
  EXPECT_EQ(g.QuebradeLinha, "|");
  EXPECT_FALSE(g.ConsultarLoteAposEnvio);
  EXPECT_EQ(g.FormatoEnvio, TFormatoArquivo::tfaXml);
  EXPECT_EQ(g.FormatoRetornoSoap, TFormatoArquivo::tfaXml);
  EXPECT_TRUE(g.ServicosDisponibilizados.EnviarUnitario);
  EXPECT_TRUE(g.ServicosDisponibilizados.EnviarLoteSincrono);
  EXPECT_TRUE(g.Particularidades.AtendeReformaTributaria);
  EXPECT_EQ(provedor->GetConfigWebServices().VersaoDados, "1.01");
  const TConfigMsgDados& md = provedor->GetConfigMsgDados();
  EXPECT_EQ(md.Cabecalho, kCabecalho);
  EXPECT_EQ(md.LoteRps.ElementoDoc, "EnviarLoteDpsEnvio");
  EXPECT_EQ(md.LoteRpsSincrono.ElementoDoc, "EnviarLoteDpsSincronoEnvio");
  EXPECT_EQ(md.CancelarNFSe.ElementoInf, "InfPedidoCancelamento");
  EXPECT_EQ(md.EnviarEvento.ElementoDoc, "pedRegEvento");
  EXPECT_EQ(md.ConsultarNFSeServicoTomado.NameSpace, kN);
  const TConfigAssinar& a = provedor->GetConfigAssinar();
  EXPECT_TRUE(a.Rps && a.RpsGerarNFSe && a.EnviarEvento);
  // Every message's schema is the system's one file.
  TVozuNFSeX outro;
  auto p = TVozuNFSeXProvider::Criar<TVozuNFSeProviderISSNetAPIPropria>(&outro);
  EXPECT_TRUE(p->GetConfigSchemas().Validar);
  EXPECT_EQ(p->GetConfigSchemas().GerarNFSe, "schema_v101-ISSNet.xsd");
  EXPECT_EQ(p->GetConfigSchemas().EnviarEvento, "schema_v101-ISSNet.xsd");
  EXPECT_EQ(p->GetConfigSchemas().ConsultarLote, "schema_v101-ISSNet.xsd");
}

TEST_F(ProvedorISSNetAPI, UnitEmissionSignsTheDpsAndReadsThePrefixedAnswer) {
  Preparar();
  Notas({"10"});
  TNFSeEmiteResponse& r = nfse.WebService().Emite;
  r.ModoEnvio = TmodoEnvio::meAutomatico;
  // Its batch number is asked for too.
  r.Lote = "";
  provedor->Emite();
  EXPECT_EQ(ErrosDaRespostaNFSe(r), "X111 Número do Lote não informado.\n");
  EXPECT_TRUE(Pedidos().empty());

  r.Lote = "12";
  provedor->Emite();
  ASSERT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
  EXPECT_EQ(r.Protocolo, "ISS202612290003");
  EXPECT_EQ(r.NumeroNota, "345");
  // nDFSe before cVerif.
  EXPECT_EQ(r.CodigoVerificacao, "46");
  ASSERT_EQ(r.Resumos().Count(), 1);
  EXPECT_EQ(r.Resumos().Items(0)->NumeroRps, "10");
  EXPECT_EQ(r.Resumos().Items(0)->SerieRps, "A1");
  EXPECT_TRUE(std::filesystem::exists(r.Resumos().Items(0)->NomeArq)) << r.Resumos().Items(0)->NomeArq;
  // The note of DPS 10 took it, prefixes gone, the decoded break a blank.
  ASSERT_EQ(nfse.NotasFiscais().Count(), 1);
  const std::string& xml = nfse.NotasFiscais().Items(0).XmlNfse;
  EXPECT_NE(xml.find("<xTribMun>04.06 - Enfermagem auxiliares</xTribMun>"), std::string::npos) << xml.substr(0, 600);
  EXPECT_EQ(xml.find("ns2:"), std::string::npos);

  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  ConferirOperacao(pedidos[0], "GerarNfse", true);
  // The route judged it by the system's schema over the national one.
  EXPECT_EQ(pedidos[0]["partes"][1]["valido"], true) << pedidos[0]["partes"][1]["erro_xsd"];
  const std::string dados = Dados(pedidos[0]);
  const std::string inicio = std::string("<GerarNfseEnvio xmlns=\"") + kN + "\"><DPS versao=\"1.01\"><infDPS ";
  EXPECT_EQ(dados.substr(0, inicio.size()), inicio) << dados.substr(0, 300);
  EXPECT_EQ(dados.find('\n'), std::string::npos);
  ConferirSegredosMascarados();
}

// With the system's schema where the program reads it (ours, over the
// national 1.01 ones): the unit emission and the event pass it.
TEST_F(ProvedorISSNetAPI, UnitEmissionAndEventPassTheSchemaWhenItIsThere) {
  Preparar();
  const std::string pasta = this->pasta.Path("Schemas/PadraoNacional/1.01/");
  std::filesystem::create_directories(pasta);
  const std::string dados = VERO_TESTDATA_DIR;
  for (const auto& e : std::filesystem::directory_iterator(dados + "/xsd-nfse/PATCHED-for-libxml2"))
    std::filesystem::copy_file(e.path(), pasta + e.path().filename().string());
  std::filesystem::copy_file(dados + "/nfse-wsdl/issnet_api/schema_v101-ISSNet.xsd", pasta + "schema_v101-ISSNet.xsd");
  auto& conf = nfse.Configuracoes();
  conf.Arquivos().SetPathSchemas(this->pasta.Path("Schemas") + "/");
  conf.Geral().SetMontarPathSchema(true);
  provedor->GetConfigSchemas().Validar = true;
  Notas({"10"});
  TNFSeEmiteResponse& r = nfse.WebService().Emite;
  r.Lote = "12";
  r.ModoEnvio = TmodoEnvio::meUnitario;
  provedor->Emite();
  EXPECT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
  TNFSeEnviarEventoResponse& e = nfse.WebService().EnviarEvento;
  TpedRegEvento& ped = e.InfEvento().pedRegEvento();
  ped.chNFSe = kChave;
  ped.tpAmb = 2;
  ped.verAplic = "Vero";
  ped.dhEvento = vero::rtl::EncodeDate(2026, 12, 29) + vero::rtl::EncodeTime(10, 0, 0, 0);
  ped.nPedRegEvento = 1;
  ped.cMotivo = 1;
  ped.xMotivo = "Erro na emissao da nota";
  provedor->EnviarEvento();
  EXPECT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  // A reason the schema refuses (too short) is caught before sending.
  ped.xMotivo = "E";
  provedor->EnviarEvento();
  EXPECT_EQ(ErrosDaRespostaNFSe(e).rfind("X800 Erro de Validação: ", 0), 0u) << ErrosDaRespostaNFSe(e);
  EXPECT_EQ(Pedidos().size(), 2u);
}

TEST_F(ProvedorISSNetAPI, BatchesCarryEachSignedDpsUnderTheFixedVersion) {
  Preparar();
  Notas({"10", "11"});
  TNFSeEmiteResponse& r = nfse.WebService().Emite;
  r.Lote = "12";
  r.ModoEnvio = TmodoEnvio::meLoteAssincrono;
  provedor->Emite();
  ASSERT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
  // The asynchronous answer: its head only, the lot list's alert.
  EXPECT_EQ(r.Protocolo, "ISS202612290001");
  EXPECT_EQ(r.Situacao, "1");
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyy-mm-dd hh:nn:ss", r.Data), "2026-12-29 09:30:00");
  ASSERT_EQ(r.Alertas().Count(), 1);
  EXPECT_EQ(r.Alertas().Items(0)->Codigo, "L000");
  EXPECT_EQ(r.Resumos().Count(), 0);

  r.ModoEnvio = TmodoEnvio::meLoteSincrono;
  provedor->Emite();
  ASSERT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
  EXPECT_EQ(r.NumeroNota, "345");

  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 2u);
  ConferirOperacao(pedidos[0], "RecepcionarLoteDps", true);
  ConferirOperacao(pedidos[1], "RecepcionarLoteDpsSincrono", true);
  for (size_t i = 0; i < 2; ++i) {
    const std::string d = Dados(pedidos[i]);
    const std::string raiz = i == 0 ? "EnviarLoteDpsEnvio" : "EnviarLoteDpsSincronoEnvio";
    const std::string inicio = "<" + raiz + " xmlns=\"" + kN +
                               "\"><LoteDps Id=\"Lote_12\" versao=\"1.01\"><NumeroLote>12</NumeroLote><Prestador>"
                               "<CNPJ>11222333000181</CNPJ><IM>12345</IM></Prestador><QuantidadeDps>2</QuantidadeDps>"
                               "<ListaDps><DPS versao=\"1.01\"><infDPS ";
    EXPECT_EQ(d.substr(0, inicio.size()), inicio) << d.substr(0, 400);
    // Both DPS, each with the bare start tag.
    const auto segundo = d.find("</DPS><DPS versao=\"1.01\"><infDPS ");
    EXPECT_NE(segundo, std::string::npos);
    EXPECT_EQ(d.find("<DPS xmlns"), std::string::npos);
    EXPECT_NE(d.find("</DPS></ListaDps></LoteDps></" + raiz + ">"), std::string::npos);
  }
}

TEST_F(ProvedorISSNetAPI, BatchLimitsByMode) {
  Preparar();
  Notas({"10", "11", "12"});
  TNFSeEmiteResponse& r = nfse.WebService().Emite;
  r.Lote = "12";
  r.ModoEnvio = TmodoEnvio::meUnitario;
  provedor->Emite();
  EXPECT_EQ(ErrosDaRespostaNFSe(r),
            "X003 Conjunto de RPS transmitidos (máximo de 1 RPS) excedido. Quantidade atual: 3\n");
  Notas({});
  provedor->Emite();
  EXPECT_EQ(ErrosDaRespostaNFSe(r), "X002 Nenhum RPS adicionado ao componente.\n");
  EXPECT_TRUE(Pedidos().empty());
}

TEST_F(ProvedorISSNetAPI, QueriesInTheSystemsMessages) {
  Preparar();
  TWebServices& ws = nfse.WebService();
  ws.ConsultaLoteRps.Protocolo = "ISS&1";
  provedor->ConsultaLoteRps();
  ASSERT_TRUE(ws.ConsultaLoteRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaLoteRps);
  // A note read: "4", whatever the reply's own situation says.
  EXPECT_EQ(ws.ConsultaLoteRps.Situacao, "4");
  EXPECT_EQ(ws.ConsultaLoteRps.NumeroNota, "345");

  ws.ConsultaNFSeporRps.NumRPS = "10";
  ws.ConsultaNFSeporRps.Serie = "A1";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  EXPECT_EQ(ws.ConsultaNFSeporRps.NumeroNota, "345");
  ASSERT_EQ(ws.ConsultaNFSeporRps.Resumos().Count(), 1);
  EXPECT_EQ(ws.ConsultaNFSeporRps.Resumos().Items(0)->NumeroRps, "10");

  auto& inf = ws.ConsultaNFSe.InfConsultaNFSe();
  inf.tpConsulta = TtpConsulta::tcPorFaixa;
  inf.NumeroIniNFSe = "345";
  inf.NumeroFinNFSe = "345";
  inf.Pagina = 2;
  provedor->ConsultaNFSe();
  ASSERT_TRUE(ws.ConsultaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSe);
  inf.tpConsulta = TtpConsulta::tcServicoPrestado;
  inf.DataInicial = vero::rtl::EncodeDate(2026, 12, 1);
  inf.DataFinal = 0;
  provedor->ConsultaNFSe();
  ASSERT_TRUE(ws.ConsultaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSe);
  inf.tpConsulta = TtpConsulta::tcServicoTomado;
  inf.NumeroIniNFSe.clear();
  inf.DataFinal = vero::rtl::EncodeDate(2026, 12, 31);
  inf.tpPeriodo = TtpPeriodo::tpCompetencia;
  inf.CNPJPrestador = "99888777000166";
  inf.IMPrestador = "9&9";
  provedor->ConsultaNFSe();
  // The taken answer's notes straight under its root.
  ASSERT_TRUE(ws.ConsultaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSe);
  EXPECT_EQ(nfse.NotasFiscais().Count(), 1);

  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 5u);
  const std::string prestador = "<Prestador><CNPJ>11222333000181</CNPJ><IM>12345</IM></Prestador>";
  const std::string ns = std::string(" xmlns=\"") + kN + "\"";
  const struct {
    const char* op;
    std::string dados;
  } esperados[] = {
      {"ConsultarLoteDps", "<ConsultarLoteDpsEnvio" + ns + ">" + prestador +
                               "<Protocolo>ISS&amp;1</Protocolo></ConsultarLoteDpsEnvio>"},
      {"ConsultarNfseDps", "<ConsultarNfseDpsEnvio" + ns + "><IdentificacaoDps><NumDPS>10</NumDPS><SerieDPS>A1"
                                                           "</SerieDPS></IdentificacaoDps>" +
                               prestador + "</ConsultarNfseDpsEnvio>"},
      {"ConsultarNfsePorFaixa", "<ConsultarNfseFaixaEnvio" + ns + ">" + prestador +
                                    "<Faixa><NumeroNfseInicial>345</NumeroNfseInicial></Faixa><Pagina>2</Pagina>"
                                    "</ConsultarNfseFaixaEnvio>"},
      {"ConsultarNfseServicoPrestado", "<ConsultarNfseServicoPrestadoEnvio" + ns + ">" + prestador +
                                           "<NumeroNfse>345</NumeroNfse><Pagina>2</Pagina>"
                                           "</ConsultarNfseServicoPrestadoEnvio>"},
      {"ConsultarNfseServicoTomado",
       "<ConsultarNfseServicoTomadoEnvio" + ns + "><Consulente><CNPJ>11222333000181</CNPJ><IM>12345</IM></Consulente>"
       "<PeriodoCompetencia><DataInicial>2026-12-01</DataInicial><DataFinal>2026-12-31</DataFinal>"
       "</PeriodoCompetencia><Prestador><CNPJ>99888777000166</CNPJ><IM>9&amp;9</IM></Prestador><Pagina>2</Pagina>"
       "</ConsultarNfseServicoTomadoEnvio>"},
  };
  for (size_t i = 0; i < pedidos.size(); ++i) {
    SCOPED_TRACE(esperados[i].op);
    ConferirOperacao(pedidos[i], esperados[i].op, false);
    EXPECT_EQ(Dados(pedidos[i]), esperados[i].dados);
  }
  EXPECT_EQ(ErrosDaRespostaNFSe(ws.ConsultaLoteRps), "");
}

// The services the system does not offer: the own-layout base's answer
// with the step's name, nothing sent.
TEST_F(ProvedorISSNetAPI, UnofferedServicesAnswerWithTheirStep) {
  Preparar();
  TWebServices& ws = nfse.WebService();
  ws.ConsultaSituacao.Protocolo = "1";
  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "345";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
  const struct {
    const char* passo;
    std::function<void()> servico;
  } casos[] = {
      {"Consulta Situação", [&] { provedor->ConsultaSituacao(); }},
      {"Preparar Cancela NFSe", [&] { provedor->CancelaNFSe(); }},
      {"Preparar Gerar Token", [&] { provedor->GerarToken(); }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.passo);
    try {
      c.servico();
      ADD_FAILURE() << "sem exceção";
    } catch (const std::exception& e) {
      EXPECT_EQ(std::string(e.what()), std::string("Serviço ") + c.passo + " não implementado para este provedor.");
    }
  }
  // By verification code: X001.
  ws.ConsultaNFSe.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorCodigoVerificacao;
  provedor->ConsultaNFSe();
  EXPECT_EQ(ErrosDaRespostaNFSe(ws.ConsultaNFSe), "X001 Serviço não implementado pelo Provedor.\n");
  EXPECT_TRUE(Pedidos().empty());
}

TEST_F(ProvedorISSNetAPI, LinkQueryReadsEveryLinkAndTheLastWithAnAddressWins) {
  Preparar();
  TNFSeConsultaLinkNFSeResponse& r = nfse.WebService().ConsultaLinkNFSe;
  auto& inf = r.InfConsultaLinkNFSe();
  inf.NumeroNFSe = "345";
  inf.DtEmissao = vero::rtl::EncodeDate(2026, 12, 29);
  inf.Pagina = 1;
  provedor->ConsultaLinkNFSe();
  ASSERT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
  ASSERT_EQ(r.Resumos().Count(), 2);
  EXPECT_EQ(r.Resumos().Items(0)->NumeroRps, "10");
  EXPECT_EQ(r.Resumos().Items(0)->Link, "https://nfse.cidade.test/ver?n=345");
  EXPECT_EQ(r.Resumos().Items(0)->UrlVerificaAutenticidade, "https://nfse.cidade.test/autentica?n=345");
  // Without the DPS's identification: empty number and series.
  EXPECT_EQ(r.Resumos().Items(1)->NumeroRps, "");
  EXPECT_EQ(r.Resumos().Items(1)->SerieRps, "");
  EXPECT_EQ(r.NumeroNota, "346");
  EXPECT_EQ(r.Link, "https://nfse.cidade.test/ver?n=346");
  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  ConferirOperacao(pedidos[0], "ConsultarUrlNfse", false);
  // The number alone, though the issue date is there too.
  EXPECT_EQ(Dados(pedidos[0]), std::string("<ConsultarUrlNfseEnvio xmlns=\"") + kN +
                                   "\"><Prestador><CNPJ>11222333000181</CNPJ><IM>12345</IM></Prestador>"
                                   "<NumeroNfse>345</NumeroNfse><Pagina>1</Pagina></ConsultarUrlNfseEnvio>");
}

TEST_F(ProvedorISSNetAPI, LinkQuerySelectionsAndInputChecks) {
  Preparar();
  nfse.Relogio = [] { return vero::rtl::EncodeDate(2026, 12, 15) + vero::rtl::EncodeTime(9, 0, 0, 0); };
  const struct {
    const char* caso;
    std::string cnpj, im, numero;
    vero::rtl::TDateTime emissao, competencia;
    int rps;
    std::string serie, tipo;
    int pagina;
    std::string erro;     // the first error, or "" for a request
    std::string selecao;  // between Prestador and Pagina
  } casos[] = {
      {"sem CNPJ", "", "12345", "1", 0, 0, 0, "", "", 1, "X130 Emitente.CNPJ não informado.\n", ""},
      {"sem IM", "11222333000181", "", "1", 0, 0, 0, "", "", 1, "X129 Emitente.InscMun não informada.\n", ""},
      {"nada", "11222333000181", "12345", "", 0, 0, 0, "", "", 1, "X108 Número da NFSe não informado.\n", ""},
      {"rps sem série", "11222333000181", "12345", "", 0, 0, 5, "", "1", 1, "X103 Série do Rps não informada.\n", ""},
      {"rps sem tipo", "11222333000181", "12345", "", 0, 0, 5, "A1", "", 1, "X104 Tipo do Rps não informado.\n", ""},
      {"sem página", "11222333000181", "12345", "1", 0, 0, 0, "", "", 0,
       "X132 Página de retorno da consulta não informada.\n", ""},
      {"emissão", "11222333000181", "12345", "", vero::rtl::EncodeDate(2026, 12, 3), 0, 0, "", "", 1, "",
       "<PeriodoEmissao><DataInicial>2026-12-03</DataInicial><DataFinal>2026-12-03</DataFinal></PeriodoEmissao>"},
      {"competência do mês corrente: até hoje", "11222333000181", "12345", "", 0, vero::rtl::EncodeDate(2026, 12, 20),
       0, "", "", 1, "",
       "<PeriodoCompetencia><DataInicial>2026-12-01</DataInicial><DataFinal>2026-12-15</DataFinal>"
       "</PeriodoCompetencia>"},
      {"competência passada: o mês todo", "11222333000181", "12345", "", 0, vero::rtl::EncodeDate(2026, 2, 9), 0, "",
       "", 1, "",
       "<PeriodoCompetencia><DataInicial>2026-02-01</DataInicial><DataFinal>2026-02-28</DataFinal>"
       "</PeriodoCompetencia>"},
      {"só o rps: nenhuma seleção", "11222333000181", "12345", "", 0, 0, 5, "A1", "1", 1, "", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    auto& conf = nfse.Configuracoes();
    conf.Geral().Emitente().CNPJ = c.cnpj;
    conf.Geral().Emitente().InscMun = c.im;
    TNFSeConsultaLinkNFSeResponse& r = nfse.WebService().ConsultaLinkNFSe;
    auto& inf = r.InfConsultaLinkNFSe();
    inf.NumeroNFSe = c.numero;
    inf.DtEmissao = c.emissao;
    inf.Competencia = c.competencia;
    inf.NumeroRps = c.rps;
    inf.SerieRps = c.serie;
    inf.TipoRps = c.tipo;
    inf.Pagina = c.pagina;
    servidor.Reiniciar();
    std::filesystem::remove(servidor.Pasta() / "nfse_wsdl.jsonl");
    provedor->ConsultaLinkNFSe();
    if (!c.erro.empty()) {
      EXPECT_EQ(ErrosDaRespostaNFSe(r), c.erro);
      EXPECT_TRUE(Pedidos().empty());
      continue;
    }
    const auto pedidos = Pedidos();
    ASSERT_EQ(pedidos.size(), 1u);
    const std::string d = Dados(pedidos[0]);
    const std::string antes = "</Prestador>", depois = "<Pagina>";
    const auto i = d.find(antes) + antes.size();
    EXPECT_EQ(d.substr(i, d.find(depois) - i), c.selecao) << d;
  }
}

TEST_F(ProvedorISSNetAPI, CancellationIsASignedEventRequest) {
  Preparar();
  TNFSeEnviarEventoResponse& r = nfse.WebService().EnviarEvento;
  TpedRegEvento& ped = r.InfEvento().pedRegEvento();
  ped.chNFSe = kChave;
  ped.tpAmb = 2;
  ped.verAplic = "Vero";
  ped.dhEvento = vero::rtl::EncodeDate(2026, 12, 29) + vero::rtl::EncodeTime(10, 0, 0, 0);
  ped.nPedRegEvento = 1;
  ped.tpEvento = TtpEvento::teCancelamento;
  ped.cMotivo = 1;
  ped.xMotivo = "Erro \"&< na nota";
  provedor->EnviarEvento();
  ASSERT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
  EXPECT_EQ(r.Situacao, "Cancelado");
  EXPECT_EQ(r.NumeroNota, "345");
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyy-mm-dd hh:nn", r.DataCanc), "2026-12-29 10:05");
  EXPECT_EQ(r.IdEvento, std::string(kChave) + "101101001");
  EXPECT_EQ(ped.ID, std::string(kChave) + "101101001");
  EXPECT_TRUE(r.ArquivoSalvo.ends_with(ped.ID + "-pedRegEvento.xml")) << r.ArquivoSalvo;

  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  ConferirOperacao(pedidos[0], "CancelarNfse", true);
  const std::string d = Dados(pedidos[0]);
  const std::string inicio = std::string("<CancelarNfseEnvio xmlns=\"") + kN +
                             "\"><pedRegEvento versao=\"1.01\"><infPedReg Id=\"PRE" + kChave +
                             "101101001\"><tpAmb>2</tpAmb><verAplic>Vero</verAplic>"
                             "<dhEvento>2026-12-29T10:00:00-03:00</dhEvento><CNPJAutor>11222333000181</CNPJAutor>"
                             "<chNFSe>" + kChave + "</chNFSe><nPedRegEvento>1</nPedRegEvento><e101101><xDesc>";
  EXPECT_EQ(d.substr(0, inicio.size()), inicio) << d.substr(0, 500);
  EXPECT_NE(d.find("<cMotivo>1</cMotivo><xMotivo>Erro \"&amp;&lt; na nota</xMotivo></e101101></infPedReg>"),
            std::string::npos)
      << d;
  // The signature inside the request.
  EXPECT_NE(d.find("<Signature"), std::string::npos);

  // A rejection's motive sits in infRej, as the national event schema
  // (TE203206) requires.
  servidor.Reiniciar();
  ped.tpEvento = TtpEvento::teRejeicaoTomador;
  ped.cMotivo = 2;
  provedor->EnviarEvento();
  const auto rejeicao = Pedidos();
  ASSERT_FALSE(rejeicao.empty());
  const std::string dr = Dados(rejeicao.back());
  EXPECT_NE(dr.find("<e203206><xDesc>"), std::string::npos) << dr;
  EXPECT_NE(dr.find("</xDesc><infRej><cMotivo>2</cMotivo><xMotivo>Erro \"&amp;&lt; na nota</xMotivo></infRej>"
                    "</e203206></infPedReg>"),
            std::string::npos)
      << dr;

  ped.chNFSe.clear();
  provedor->EnviarEvento();
  EXPECT_EQ(ErrosDaRespostaNFSe(r), "X004 Nenhum Evento adicionado ao componente\n");
}

TEST_F(ProvedorISSNetAPI, NationalRequestsKeepTheirPathAndMethodTheSoapOnesPost) {
  Preparar();
  servidor.Reiniciar();
  servidor.DefinirRespostaNFSe(200, "{\"erros\":[{\"codigo\":\"E1\",\"descricao\":\"Nao achada\"}]}",
                               "application/json");
  TNFSeConsultaNFSeResponse& q = nfse.WebService().ConsultaNFSe;
  q.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorChave;
  q.InfConsultaNFSe().ChaveNFSe = kChave;
  provedor->ConsultaNFSe();
  // What reached the echo route (the stand-in's log holds the others too).
  const auto doEco = [&] {
    std::vector<nlohmann::json> v;
    for (const auto& p : servidor.Pedidos())
      if (p.value("caminho", "").rfind("/nfse/eco-issnet", 0) == 0) v.push_back(p);
    return v;
  };
  auto eco = doEco();
  ASSERT_EQ(eco.size(), 1u);
  EXPECT_EQ(eco[0].value("metodo", ""), "GET");
  EXPECT_EQ(eco[0].value("caminho", ""), std::string("/nfse/eco-issnet/nfse/") + kChave);

  // A SOAP operation after it: POST to the bare address, text/xml.
  nfse.WebService().ConsultaLoteRps.Protocolo = "1";
  provedor->ConsultaLoteRps();
  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].value("metodo", ""), "POST");
  EXPECT_EQ(pedidos[0].value("caminho", ""), "/nfse/wsdl/issnet_api");
  EXPECT_EQ(pedidos[0].value("tipo", "").rfind("text/xml", 0), 0u) << pedidos[0].value("tipo", "");
  EXPECT_EQ(provedor->Path, "");
  EXPECT_EQ(provedor->Method, "POST");

  // And the national one after that still takes its own.
  provedor->ConsultaNFSe();
  eco = doEco();
  ASSERT_EQ(eco.size(), 2u);
  EXPECT_EQ(eco[1].value("metodo", ""), "GET");
}

TEST(ISSNetAPIEndereco, MissingAddressOfTheEnvironment) {
  // No services entry: no address for any operation.
  TVozuNFSeX vazio;
  auto p = TVozuNFSeXProvider::Criar<TVozuNFSeProviderISSNetAPIPropria>(&vazio);
  p->GetConfigGeral().Ambiente = VozuDFeConversao::TVozuTipoAmbiente::taHomologacao;
  try {
    p->CriarServiceClient(TMetodo::tmGerar);
    ADD_FAILURE() << "sem exceção";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Não informado a URL de Homologação, favor entrar em contato com a Prefeitura ou Provedor.");
  }
}

// ======== replies ========

TEST_F(ProvedorISSNetAPI, TheReplyCleanUp) {
  Preparar();
  const std::string bom = "\xEF\xBB\xBF";
  const std::string pdf = "%PDF-1.4\n\xEF\xBB\xBF binario <br> &amp;\n%%EOF";
  const struct {
    const char* caso;
    TMetodo metodo;
    std::string resposta;
    std::string esperado;
  } casos[] = {
      {"PDF com marca", TMetodo::tmObterDANFSE, bom + pdf, pdf},
      {"resposta com prefixo e quebra", TMetodo::tmGerar,
       std::string("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>") +
           "<ns2:GerarNfseResposta xmlns:ns2=\"" + kN + "\">\n  <ns2:Protocolo>Um&lt;br&gt;Dois &lt;BR&gt;x"
           "</ns2:Protocolo></ns2:GerarNfseResposta></s:Body></s:Envelope>",
       std::string("<GerarNfseResposta xmlns:ns2=\"") + kN + "\"><Protocolo>Um Dois x</Protocolo></GerarNfseResposta>"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    auto cliente = provedor->CriarServiceClient(c.metodo);
    EXPECT_EQ(cliente->TratarXmlRetornado(c.resposta), c.esperado);
  }
}

class TISSNetAPIAberto : public TVozuNFSeProviderISSNetAPIPropria {
 public:
  using TVozuNFSeProviderISSNetAPIPropria::TVozuNFSeProviderISSNetAPIPropria;
  using TVozuNFSeProviderISSNetAPIPropria::PrepararRpsParaLote;
  using TVozuNFSeProviderISSNetAPIPropria::TratarRetornoConsultaLoteRps;
  using TVozuNFSeProviderISSNetAPIPropria::TratarRetornoConsultaNFSeporFaixa;
  using TVozuNFSeProviderISSNetAPIPropria::TratarRetornoConsultaNFSeporRps;
  using TVozuNFSeProviderISSNetAPIPropria::TratarRetornoEmitir;
};

std::string Mensagens(TNFSeEventoCollection& l) {
  std::string s;
  for (int i = 0; i < l.Count(); ++i) s += l.Items(i)->Codigo + " " + l.Items(i)->Descricao + "\n";
  return s;
}

TEST(ISSNetAPIRetorno, MessagesByTheL000Rule) {
  const struct {
    const char* caso;
    const char* retorno;
    const char* erros;
    const char* alertas;
  } casos[] = {
      {"L000 com texto", "<R><ListaMensagemRetorno><MensagemRetorno><Codigo>L000</Codigo><Mensagem>Aviso</Mensagem>"
                         "</MensagemRetorno></ListaMensagemRetorno></R>",
       "", "L000 Aviso\n"},
      {"sem texto nem correção", "<R><ListaMensagemRetorno><MensagemRetorno><Codigo>E6</Codigo></MensagemRetorno>"
                                 "</ListaMensagemRetorno></R>",
       "", ""},
      {"só correção", "<R><ListaMensagemRetorno><MensagemRetorno><Codigo>E5</Codigo><Correcao>Corrija</Correcao>"
                      "</MensagemRetorno></ListaMensagemRetorno></R>",
       "E5 \n", ""},
      {"a lista é a mensagem", "<R><ListaMensagemRetorno><Codigo>E7</Codigo><Mensagem>Uma</Mensagem>"
                               "</ListaMensagemRetorno></R>",
       "E7 Uma\n", ""},
      {"lista do lote", "<R><ListaMensagemRetornoLote><MensagemRetorno><Codigo>E8</Codigo><Mensagem>Lote</Mensagem>"
                        "</MensagemRetorno></ListaMensagemRetornoLote></R>",
       "E8 Lote\n", ""},
      {"alertas uma vez", "<R><ListaMensagemRetorno/><ListaMensagemRetornoLote/><ListaMensagemAlertaRetorno>"
                          "<MensagemRetorno><Codigo>A1</Codigo><Mensagem>Um</Mensagem></MensagemRetorno>"
                          "</ListaMensagemAlertaRetorno></R>",
       "", "A1 Um\n"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    TVozuNFSeX nfse;
    auto p = TVozuNFSeXProvider::Criar<TISSNetAPIAberto>(&nfse);
    TNFSeEmiteResponse r;
    r.ModoEnvio = TmodoEnvio::meLoteAssincrono;
    r.SetXmlRetorno(c.retorno);
    p->TratarRetornoEmitir(r);
    EXPECT_EQ(ErrosDaRespostaNFSe(r), c.erros);
    EXPECT_EQ(Mensagens(r.Alertas()), c.alertas);
  }
}

TEST(ISSNetAPIRetorno, TheDpsEntersTheBatchWithTheFixedVersionAlone) {
  TVozuNFSeX nfse;
  auto p = TVozuNFSeXProvider::Criar<TISSNetAPIAberto>(&nfse);
  EXPECT_EQ(p->PrepararRpsParaLote(std::string("<DPS xmlns=\"") + kN + "\" versao=\"1.00\"><infDPS Id=\"D1\"/></DPS>"),
            "<DPS versao=\"1.01\"><infDPS Id=\"D1\"/></DPS>");
  EXPECT_EQ(TVozuNFSeProviderISSNetAPIPropria::MontarCPFCNPJ("11.222.333/0001-81"), "<CNPJ>11222333000181</CNPJ>");
  EXPECT_EQ(TVozuNFSeProviderISSNetAPIPropria::MontarCPFCNPJ("123.456.789-09"), "<CPF>12345678909</CPF>");
  EXPECT_EQ(TVozuNFSeProviderISSNetAPIPropria::MontarCPFCNPJ("-"), "");
  EXPECT_EQ(TVozuNFSeProviderISSNetAPIPropria::MontarIM(""), "");
}

// A returned note: nDFSe, else cVerif; without infDPS matched by its NFS-e
// number.
std::string Nota(const std::string& numero, const std::string& nDFSe, const std::string& dps) {
  return "<CompNfse><NFSe xmlns=\"http://www.sped.fazenda.gov.br/nfse\" versao=\"1.01\"><infNFSe Id=\"NFS" + numero +
         "\"><nNFSe>" + numero + "</nNFSe><dhProc>2026-12-29T10:00:00-03:00</dhProc><nDFSe>" + nDFSe +
         "</nDFSe><cVerif>CV" + numero + "</cVerif>" + dps + "</infNFSe></NFSe></CompNfse>";
}

TEST(ISSNetAPIRetorno, BatchQueryCases) {
  const struct {
    const char* caso;
    std::string retorno;
    const char* situacao;
    const char* erros;
  } casos[] = {
      {"uma nota", "<R><Situacao>2</Situacao><ListaNfse>" + Nota("7", "", "") + "</ListaNfse></R>", "4", ""},
      {"ilegível", "<R><Situacao>", "3", "X999"},
      {"sem lista", "<R><Situacao>2</Situacao></R>", "2", "X202 Lista de NFSe não encontrada! (ListaNfse)\n"},
      {"lista vazia", "<R><ListaNfse/></R>", "", "X203 Não foi retornado nenhuma NFSe.\n"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    TVozuNFSeX nfse;
    auto p = TVozuNFSeXProvider::Criar<TISSNetAPIAberto>(&nfse);
    TNFSeConsultaLoteRpsResponse r;
    r.SetXmlRetorno(c.retorno);
    try {
      p->TratarRetornoConsultaLoteRps(r);
    } catch (const std::exception& e) {
      // The run turns it into X999.
      TNFSeEventoCollectionItem& x = *r.Erros().New();
      x.Codigo = "X999";
    }
    EXPECT_EQ(r.Situacao, c.situacao);
    EXPECT_EQ(ErrosDaRespostaNFSe(r).substr(0, std::string(c.erros).size()), c.erros) << ErrosDaRespostaNFSe(r);
    if (std::string(c.caso) == "uma nota") {
      // cVerif in place of an empty nDFSe.
      EXPECT_EQ(r.CodigoVerificacao, "CV7");
    }
  }
}

TEST(ISSNetAPIRetorno, RangeNotesWithoutDpsEachKeepTheirOwnNote) {
  TVozuNFSeX nfse;
  auto p = TVozuNFSeXProvider::Criar<TISSNetAPIAberto>(&nfse);
  TNFSeConsultaNFSeResponse r;
  r.SetXmlRetorno("<R><ListaNfse>" + Nota("7", "D7", "") + Nota("8", "D8", "") + "</ListaNfse></R>");
  p->TratarRetornoConsultaNFSeporFaixa(r);
  EXPECT_EQ(ErrosDaRespostaNFSe(r), "");
  // Two notes: the second is not loaded over the first.
  ASSERT_EQ(nfse.NotasFiscais().Count(), 2);
  EXPECT_NE(nfse.NotasFiscais().Items(0).XmlNfse.find("<nNFSe>7</nNFSe>"), std::string::npos);
  EXPECT_NE(nfse.NotasFiscais().Items(1).XmlNfse.find("<nNFSe>8</nNFSe>"), std::string::npos);
  EXPECT_EQ(r.NumeroNota, "8");
  EXPECT_EQ(r.Resumos().Count(), 2);
  // A DPS without infDPS stops the reading with X203.
  TNFSeConsultaNFSeResponse s;
  s.SetXmlRetorno("<R><ListaNfse>" + Nota("9", "D9", "<DPS/>") + "</ListaNfse></R>");
  p->TratarRetornoConsultaNFSeporFaixa(s);
  EXPECT_EQ(ErrosDaRespostaNFSe(s), "X203 Não foi retornado nenhuma NFSe.\n");
}

TEST(ISSNetAPIRetorno, DpsQueryWhoseDpsHasNoInfDpsEndsQuietly) {
  TVozuNFSeX nfse;
  auto p = TVozuNFSeXProvider::Criar<TISSNetAPIAberto>(&nfse);
  TNFSeConsultaNFSeporRpsResponse r;
  r.SetXmlRetorno("<R>" + Nota("7", "D7", "<DPS/>") + "</R>");
  p->TratarRetornoConsultaNFSeporRps(r);
  EXPECT_EQ(ErrosDaRespostaNFSe(r), "");
  EXPECT_EQ(r.Resumos().Count(), 0);
  EXPECT_EQ(r.NumeroNota, "7");
  TNFSeConsultaNFSeporRpsResponse s;
  s.SetXmlRetorno("<R><ListaNfse/></R>");
  p->TratarRetornoConsultaNFSeporRps(s);
  EXPECT_EQ(ErrosDaRespostaNFSe(s), "X203 Não foi retornado nenhuma NFSe.\n");
}

}  // namespace
}  // namespace vero::documents::nfse::testes
