// Coplan's own API, made by the factory for a Coplan city with the own-API
// flag: national DPS documents in ABRASF-shaped messages through the
// "Tributario" SOAP face, against the stand-in's "coplan_api" row (its
// description, the signatures checked by xmlsec1, CDATA answers), and the
// system's replies read; the national requests it keeps pass through.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/Coplan/CoplanAPIPropriaProvider.h"
#include "documents/tests/nfse/ComponenteNFSeTeste.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/FileUtils.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

namespace ts = vero::testsupport;
using conv::TMetodo;

const std::string kChave = "23140031100006672992383000000000004625120025708585";
const std::string kNacional = "http://www.sped.fazenda.gov.br/nfse";

size_t Ocorrencias(const std::string& texto, const std::string& trecho) {
  size_t n = 0;
  for (size_t p = texto.find(trecho); p != std::string::npos; p = texto.find(trecho, p + 1)) ++n;
  return n;
}

class CoplanAPI : public ::testing::Test {
 protected:
  void Preparar(bool homologacao = true) {
    servidor.Reiniciar();
    pastaServidor = servidor.Pasta().string();
    for (const char* arq : {"nfse_wsdl.jsonl", "nfse_wsdl_falhas.json"}) std::filesystem::remove(pastaServidor + "/" + arq);
    const std::string base = servidor.URLNFSe("wsdl/coplan_api");
    const std::string ini = pasta.Path("servicos.ini");
    std::ofstream(ini) << "[5107909]\nNome=Sinop\nUF=MT\nProvedor=Coplan\nVersao=1.00\nParams=APIPropria:\n"
                       << "ProRecepcionar=" << base << "/pro\nHomRecepcionar=" << base << "/hom\n";
    nfse = std::make_unique<TVozuNFSeX>();
    auto& conf = nfse->Configuracoes();
    PrepararComponenteNFSe(*nfse, ini, pasta.Path("notas"), servidor.ArquivoAC(), homologacao);
    conf.Geral().Emitente().CNPJ = ts::cCNPJClienteSefaz;
    conf.Geral().Emitente().DadosEmitente.CodigoMunicipio = "5107909";
    conf.WebServices().SetUF("MT");
    conf.Geral().SetCodigoMunicipio(5107909);
    provedor = dynamic_cast<TVozuNFSeProviderCoplanAPIPropria*>(nfse->Provider());
    ASSERT_NE(provedor, nullptr);
  }
  std::vector<nlohmann::json> Pedidos() const {
    std::vector<nlohmann::json> r;
    std::ifstream f(pastaServidor + "/nfse_wsdl.jsonl");
    for (std::string linha; std::getline(f, linha);)
      if (!linha.empty()) r.push_back(nlohmann::json::parse(linha));
    return r;
  }
  void Notas(std::initializer_list<const char*> numeros) {
    nfse->NotasFiscais().Clear();
    for (const char* n : numeros) PreencherDpsComponente(nfse->NotasFiscais().New().NFSe(), n);
  }

  ts::TServidorSefaz& servidor = ts::TServidorSefaz::Instancia();
  ts::TToolSandbox pasta{"vero-nfse-coplan-api"};
  std::string pastaServidor;
  std::unique_ptr<TVozuNFSeX> nfse;
  TVozuNFSeProviderCoplanAPIPropria* provedor = nullptr;
};

// One DPS in meUnitario: "GerarNfseEnvio" in the national namespace holding
// the signed DPS with a bare start tag, in the environment's "trib1"; the
// answer's national NFS-e becomes the note's and the reply's.
TEST_F(CoplanAPI, EmissaoUnitariaComODpsAssinadoEmCadaAmbiente) {
  const struct {
    bool homologacao;
    const char* trib1;
  } casos[] = {{true, "Tributario_HOMOLOGACAO_FULL"}, {false, "Tributario_PRODUCAO_FULL"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.trib1);
    Preparar(c.homologacao);
    Notas({"46"});
    TNFSeEmiteResponse& e = nfse->WebService().Emite;
    e.ModoEnvio = TmodoEnvio::meUnitario;
    e.Lote = "1";
    provedor->Emite();
    ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
    const auto p = Pedidos().back();
    EXPECT_EQ(p["recusa"], "") << p["recusa"];
    EXPECT_EQ(p["operacao"], "GERARNFSE");
    EXPECT_EQ(p["soapaction"], "Tributarioaction/ANFSE_WEB.GERARNFSE");
    EXPECT_EQ(p["elemento"], "{Tributario}nfse_web.GERARNFSE");
    EXPECT_TRUE(std::string(p["tipo"]).starts_with("text/xml")) << p["tipo"];
    const std::string corpo = p["corpo"];
    EXPECT_NE(corpo.find(std::string("xmlns:trib1=\"") + c.trib1 + "\""), std::string::npos) << corpo;
    ASSERT_EQ(p["partes"].size(), 2u);
    const std::string cabecalho = p["partes"][0]["xml"], msg = p["partes"][1]["xml"];
    EXPECT_NE(cabecalho.find("<versaoDados>1.00</versaoDados>"), std::string::npos) << cabecalho;
    EXPECT_TRUE(msg.starts_with("<GerarNfseEnvio xmlns=\"" + kNacional + "\"><DPS><infDPS ")) << msg.substr(0, 200);
    EXPECT_NE(msg.find("</infDPS><Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">"), std::string::npos) << msg;
    EXPECT_EQ(p["partes"][1]["assinado"], true) << p["partes"][1]["erro_assinatura"];
    EXPECT_EQ(msg.find("GZipB64"), std::string::npos);
    EXPECT_EQ(e.NumeroNota, "46");
    EXPECT_TRUE(e.XmlRetorno().starts_with("<NFSe")) << e.XmlRetorno().substr(0, 100);
    ASSERT_EQ(e.Resumos().Count(), 1);
    EXPECT_EQ(e.Resumos()[0]->CodigoVerificacao, kChave);
    EXPECT_EQ(e.Resumos()[0]->NumeroRps, "46");
    ASSERT_EQ(nfse->NotasFiscais().Count(), 1);
    EXPECT_EQ(nfse->NotasFiscais().Items(0).XmlNfse, e.XmlRetorno());
  }
}

// Two DPS in meLoteSincrono, batch 7: the DPS batch with the signature
// namespace under ns2, the batch Id and version, the provider block, the
// count and both DPS unsigned; the answer's protocol, its alert.
TEST_F(CoplanAPI, LoteSincronoDeDoisDps) {
  Preparar();
  Notas({"46", "47"});
  TNFSeEmiteResponse& e = nfse->WebService().Emite;
  e.ModoEnvio = TmodoEnvio::meLoteSincrono;
  e.Lote = "7";
  provedor->Emite();
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  const auto p = Pedidos().back();
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  EXPECT_EQ(p["operacao"], "RECEPCIONARLOTEDPSSINCRONO");
  const std::string msg = p["partes"][1]["xml"];
  EXPECT_TRUE(msg.starts_with("<EnviarLoteDpsSincronoEnvio xmlns=\"" + kNacional +
                              "\" xmlns:ns2=\"http://www.w3.org/2000/09/xmldsig#\"><LoteDps"))
      << msg.substr(0, 300);
  EXPECT_NE(msg.find("versao=\"1.00\">"), std::string::npos) << msg.substr(0, 300);
  EXPECT_NE(msg.find("<NumeroLote>7</NumeroLote><Prestador><CpfCnpj><Cnpj>" + std::string(ts::cCNPJClienteSefaz) +
                     "</Cnpj></CpfCnpj><InscricaoMunicipal>12345</InscricaoMunicipal></Prestador>"
                     "<QuantidadeDps>2</QuantidadeDps><ListaDps><DPS><infDPS "),
            std::string::npos)
      << msg.substr(0, 600);
  EXPECT_EQ(Ocorrencias(msg, "<DPS>"), 2u);
  EXPECT_EQ(msg.find("<Signature"), std::string::npos);
  EXPECT_EQ(e.Protocolo, "CP2025000007");
  ASSERT_EQ(e.Alertas().Count(), 1);
  EXPECT_EQ(e.Alertas()[0]->Codigo, "A01");
  EXPECT_EQ(e.NumeroNota, "46");
}

// The emission's checks, each with its code; nothing is sent.
TEST_F(CoplanAPI, ConferenciasDaEmissao) {
  Preparar();
  const struct {
    TmodoEnvio modo;
    const char* lote;
    int notas;
    std::vector<std::string> codigos;
  } casos[] = {
      {TmodoEnvio::meUnitario, "", 1, {"X111"}},
      {TmodoEnvio::meUnitario, "", 0, {"X111", "X002"}},
      {TmodoEnvio::meUnitario, "3", 2, {"X003"}},
  };
  const size_t antes = Pedidos().size();
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.lote) + " " + std::to_string(c.notas));
    nfse->NotasFiscais().Clear();
    for (int i = 0; i < c.notas; ++i) PreencherDpsComponente(nfse->NotasFiscais().New().NFSe(), std::to_string(50 + i));
    TNFSeEmiteResponse& e = nfse->WebService().Emite;
    e.ModoEnvio = c.modo;
    e.Lote = c.lote;
    provedor->Emite();
    EXPECT_FALSE(e.Sucesso);
    std::vector<std::string> codigos;
    for (int i = 0; i < e.Erros().Count(); ++i) codigos.push_back(e.Erros()[i]->Codigo);
    EXPECT_EQ(codigos, c.codigos);
    if (c.notas == 2) {
      EXPECT_NE(e.Erros()[0]->Descricao.find("RPS)"), std::string::npos) << e.Erros()[0]->Descricao;
      EXPECT_EQ(e.Erros()[0]->Descricao.find("DPS"), std::string::npos) << e.Erros()[0]->Descricao;
    }
  }
  EXPECT_EQ(Pedidos().size(), antes);
}

// The DPS query names the national DPS identifier: city, kind of document,
// CNPJ, series and number, each at its width; the answer's national note.
TEST_F(CoplanAPI, ConsultaPorDpsPeloIdentificadorNacional) {
  Preparar();
  TNFSeConsultaNFSeporRpsResponse& r = nfse->WebService().ConsultaNFSeporRps;
  r.NumRPS = "25";
  r.Serie = "1";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
  const auto p = Pedidos().back();
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  EXPECT_EQ(p["operacao"], "CONSULTARNFSEPORDPS");
  EXPECT_EQ(p["soapaction"], "Tributarioaction/ANFSE_WS.CONSULTARNFSEPORDPS");
  const std::string msg = p["partes"][1]["xml"];
  EXPECT_EQ(msg, "<ConsultarNfseDpsEnvio xmlns=\"" + kNacional + "\"><IdentificacaoDPS>DPS51079092" +
                     std::string(ts::cCNPJClienteSefaz) + "00001000000000000025</IdentificacaoDPS><Prestador><CpfCnpj>"
                     "<Cnpj>" + ts::cCNPJClienteSefaz + "</Cnpj></CpfCnpj><InscricaoMunicipal>12345</InscricaoMunicipal>"
                     "</Prestador></ConsultarNfseDpsEnvio>");
  EXPECT_EQ(r.NumeroNota, "46");
  EXPECT_EQ(r.CodigoVerificacao, kChave);
  EXPECT_EQ(r.NumeroRps, "46");
}

// The NFS-e queries by kind: the message, the operation and what is read.
TEST_F(CoplanAPI, ConsultasDeNFSePorTipo) {
  Preparar();
  TNFSeConsultaNFSeResponse& q = nfse->WebService().ConsultaNFSe;
  const struct {
    const char* nome;
    TtpConsulta tipo;
    const char* ini;
    const char* fin;
    int pagina;
    const char* operacao;
    std::vector<std::string> trechos;
    std::vector<std::string> ausentes;
    const char* erro;  // the code the reply step gives, "" none
  } casos[] = {
      {"numero", TtpConsulta::tcPorNumero, "15", "15", 1, "CONSULTARNFSEFAIXA",
       {"<ConsultarNfseEnvio xmlns=\"" + kNacional + "\"><Prestador>",
        "<Faixa><NumeroNfseInicial>15</NumeroNfseInicial></Faixa><Pagina>1</Pagina></ConsultarNfseEnvio>"},
       {"NumeroNfseFinal"}, ""},
      {"numero sem final", TtpConsulta::tcPorNumero, "15", "", 1, "CONSULTARNFSEFAIXA",
       {"<NumeroNfseInicial>15</NumeroNfseInicial><NumeroNfseFinal></NumeroNfseFinal>"}, {}, ""},
      {"faixa", TtpConsulta::tcPorFaixa, "10", "12", 2, "CONSULTARNFSEFAIXA",
       {"</Prestador><Faixa><NumeroNfseInicial>10</NumeroNfseInicial><NumeroNfseFinal>12</NumeroNfseFinal></Faixa>"
        "<Pagina>2</Pagina></ConsultarNfseEnvio>"},
       {}, ""},
      {"prestado", TtpConsulta::tcServicoPrestado, "", "", 1, "CONSULTARNFSESERVICOPRESTADO",
       {"<ConsultarNfseEnvio xmlns=\"" + kNacional + "\"><Prestador>",
        "</Prestador><PeriodoCompetencia><DataInicial>2026-01-01</DataInicial><DataFinal>2026-01-31</DataFinal>"
        "</PeriodoCompetencia><Pagina>1</Pagina>"},
       {"Tomador", "NumeroNfse>"}, "X202"},
      {"tomado", TtpConsulta::tcServicoTomado, "", "", 1, "CONSULTARNFSESERVICOTOMADO",
       {"<ConsultarNfseEnvio xmlns=\"" + kNacional + "\"><Consulente>",
        "</PeriodoCompetencia><Prestador><CpfCnpj><Cnpj>44555666000199</Cnpj></CpfCnpj></Prestador><Tomador>"
        "<CpfCnpj><Cnpj>11222333000181</Cnpj></CpfCnpj><InscricaoMunicipal>99</InscricaoMunicipal></Tomador>"},
       {}, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    q.Clear();
    TInfConsultaNFSe& inf = q.InfConsultaNFSe();
    inf.tpConsulta = c.tipo;
    inf.NumeroIniNFSe = c.ini;
    inf.NumeroFinNFSe = c.fin;
    inf.Pagina = c.pagina;
    if (c.tipo == TtpConsulta::tcServicoPrestado || c.tipo == TtpConsulta::tcServicoTomado) {
      inf.DataInicial = vero::rtl::EncodeDate(2026, 1, 1);
      inf.DataFinal = vero::rtl::EncodeDate(2026, 1, 31);
      inf.tpPeriodo = TtpPeriodo::tpCompetencia;
    }
    if (c.tipo == TtpConsulta::tcServicoTomado) {
      inf.CNPJPrestador = "44555666000199";
      inf.CNPJTomador = "11222333000181";
      inf.IMTomador = "99";
    }
    // A note left from before is not among the answer's.
    Notas({"90"});
    provedor->ConsultaNFSe();
    const auto p = Pedidos().back();
    EXPECT_EQ(p["recusa"], "") << p["recusa"];
    EXPECT_EQ(p["operacao"], c.operacao);
    const std::string msg = p["partes"][1]["xml"];
    for (const std::string& t : c.trechos) EXPECT_NE(msg.find(t), std::string::npos) << t << "\n" << msg;
    for (const std::string& t : c.ausentes) EXPECT_EQ(msg.find(t), std::string::npos) << t << "\n" << msg;
    if (std::string(c.erro).empty()) {
      EXPECT_TRUE(q.Sucesso) << ErrosDaRespostaNFSe(q);
      ASSERT_EQ(q.Resumos().Count(), 1);
      EXPECT_EQ(q.Resumos()[0]->NumeroNota, "345");
      ASSERT_EQ(nfse->NotasFiscais().Count(), 1);
      // The returned "CompNfse" as it came (the DPS note "90" is gone).
      const std::string& xml = nfse->NotasFiscais().Items(0).XmlNfse;
      EXPECT_TRUE(xml.starts_with("<CompNfse")) << xml.substr(0, 100);
      EXPECT_NE(xml.find("<Numero>345</Numero>"), std::string::npos);
    } else {
      ASSERT_GT(q.Erros().Count(), 0);
      EXPECT_EQ(q.Erros()[0]->Codigo, c.erro);
    }
  }
  // A query by verification code is not offered: nothing is sent.
  const size_t antes = Pedidos().size();
  q.Clear();
  q.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorCodigoVerificacao;
  provedor->ConsultaNFSe();
  ASSERT_GT(q.Erros().Count(), 0);
  EXPECT_EQ(q.Erros()[0]->Codigo, "X001");
  EXPECT_EQ(Pedidos().size(), antes);
}

// The cancellation request is signed in its "Pedido"; a confirmed answer
// is "Cancelado" and its document, saved, holds the sent request and the
// returned date under the sent message's namespace.
TEST_F(CoplanAPI, CancelamentoConfirmadoGuardaODocumento) {
  Preparar();
  nfse->Configuracoes().Arquivos().SetSalvar(true);
  nfse->Configuracoes().Arquivos().SetPathSalvar(pasta.Path("salvos"));
  TNFSeCancelaNFSeResponse& canc = nfse->WebService().CancelaNFSe;
  canc.InfCancelamento().NumeroNFSe = "46";
  canc.InfCancelamento().CodCancelamento = "1";
  canc.InfCancelamento().CodMunicipio = 2314003;
  provedor->CancelaNFSe();
  ASSERT_TRUE(canc.Sucesso) << ErrosDaRespostaNFSe(canc);
  const auto p = Pedidos().back();
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  EXPECT_EQ(p["operacao"], "CANCELARNFSE");
  EXPECT_EQ(p["soapaction"], "Tributarioaction/ANFSE_WEB.CANCELARNFSE");
  EXPECT_EQ(p["elemento"], "{Tributario}nfse_ws.CANCELARNFSE");
  EXPECT_EQ(p["partes"][1]["assinado"], true) << p["partes"][1]["erro_assinatura"];
  EXPECT_EQ(canc.RetCancelamento().Sucesso, "Sim");
  EXPECT_EQ(canc.RetCancelamento().Situacao, "Cancelado");
  EXPECT_EQ(canc.RetCancelamento().Pedido().IdentificacaoNfse.NumeroNFSe, "46");
  EXPECT_EQ(canc.RetCancelamento().Pedido().IdentificacaoNfse.CNPJ, "11222333000181");
  ASSERT_FALSE(canc.ArquivoSalvo.empty());
  ASSERT_TRUE(std::filesystem::exists(canc.ArquivoSalvo)) << canc.ArquivoSalvo;
  std::ifstream f(canc.ArquivoSalvo);
  const std::string doc((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  EXPECT_NE(doc.find("<Cancelamento xmlns=\"" + kNacional + "\"><Pedido><InfPedidoCancelamento"), std::string::npos)
      << doc;
  EXPECT_NE(doc.find("</Pedido><DataHora>2025-12-16T08:00:00</DataHora></Cancelamento>"), std::string::npos) << doc;

  // The caller's code arrives as text, and the request still verifies.
  canc.InfCancelamento().CodCancelamento = "1\"&<2";
  provedor->CancelaNFSe();
  const auto q = Pedidos().back();
  EXPECT_EQ(q["partes"][1]["assinado"], true) << q["partes"][1]["erro_assinatura"];
  EXPECT_NE(std::string(q["partes"][1]["xml"]).find("<CodigoCancelamento>1\"&amp;&lt;2</CodigoCancelamento>"),
            std::string::npos)
      << q["partes"][1]["xml"];

  // Without the number or the code: that error alone, nothing sent.
  const size_t antes = Pedidos().size();
  for (const auto& [numero, codigo, esperado] : {std::tuple{"", "1", "X108"}, std::tuple{"46", "", "X109"}}) {
    canc.InfCancelamento().NumeroNFSe = numero;
    canc.InfCancelamento().CodCancelamento = codigo;
    provedor->CancelaNFSe();
    ASSERT_EQ(canc.Erros().Count(), 1);
    EXPECT_EQ(canc.Erros()[0]->Codigo, esperado);
  }
  EXPECT_EQ(Pedidos().size(), antes);
}

// The substitution carries the signed cancellation request and the one
// DPS, unsigned; two notes are refused with the fixed maximum of 1.
TEST_F(CoplanAPI, SubstituicaoComOPedidoEUmDps) {
  Preparar();
  TNFSeSubstituiNFSeResponse& s = nfse->WebService().SubstituiNFSe;
  s.InfCancelamento().NumeroNFSe = "345";
  s.InfCancelamento().CodCancelamento = "1";
  s.InfCancelamento().CodMunicipio = 5107909;
  Notas({"48"});
  provedor->SubstituiNFSe();
  ASSERT_TRUE(s.Sucesso) << ErrosDaRespostaNFSe(s);
  const auto p = Pedidos().back();
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  EXPECT_EQ(p["operacao"], "SUBSTITUIRNFSE");
  EXPECT_EQ(p["soapaction"], "Tributarioaction/ANFSE_WEB.SUBSTITUIRNFSE");
  EXPECT_EQ(p["elemento"], "{Tributario}nfse_ws.SUBSTITUIRNFSE");
  const std::string msg = p["partes"][1]["xml"];
  EXPECT_TRUE(msg.starts_with("<SubstituirNfseEnvio xmlns=\"" + kNacional + "\"><SubstituicaoNfse")) << msg.substr(0, 200);
  EXPECT_NE(msg.find("><Pedido><InfPedidoCancelamento"), std::string::npos) << msg.substr(0, 300);
  EXPECT_NE(msg.find("</Pedido><DPS><infDPS"), std::string::npos) << msg;
  // The request's signature, verified; the DPS has none of its own.
  EXPECT_EQ(p["partes"][1]["assinado"], true) << p["partes"][1]["erro_assinatura"];
  EXPECT_EQ(Ocorrencias(msg, "<Signature "), 1u);
  EXPECT_EQ(s.NumNotaSubstituida, "345");
  EXPECT_EQ(s.NumNotaSubstituidora, "346");

  const size_t antes = Pedidos().size();
  Notas({"48", "49"});
  provedor->SubstituiNFSe();
  ASSERT_EQ(s.Erros().Count(), 1) << ErrosDaRespostaNFSe(s);
  EXPECT_EQ(s.Erros()[0]->Codigo, "X003");
  EXPECT_NE(s.Erros()[0]->Descricao.find("(máximo de 1 RPS)"), std::string::npos) << s.Erros()[0]->Descricao;
  EXPECT_EQ(Pedidos().size(), antes);
}

// Event sending is not offered by the client: the run ends in its error
// after the request was prepared and signed, and nothing is sent.
TEST_F(CoplanAPI, EnvioDeEventoTerminaNoErroDoCliente) {
  Preparar();
  TNFSeEnviarEventoResponse& ev = nfse->WebService().EnviarEvento;
  TpedRegEvento& ped = ev.InfEvento().pedRegEvento();
  ped.chNFSe = kChave;
  ped.tpAmb = 2;
  ped.verAplic = "Vero 1.0";
  ped.dhEvento = vero::rtl::EncodeDateTime(2026, 12, 29, 9, 0, 0, 0);
  ped.tpEvento = TtpEvento::teCancelamento;
  ped.cMotivo = 1;
  ped.xMotivo = "Motivo";
  const size_t antes = Pedidos().size();
  std::string texto;
  try {
    provedor->EnviarEvento();
    texto = ErrosDaRespostaNFSe(ev);
  } catch (const std::exception& e) {
    texto = e.what();
  }
  EXPECT_FALSE(ev.Sucesso);
  EXPECT_NE(texto.find("não implementado"), std::string::npos) << texto;
  EXPECT_NE(ev.XmlEnvio().find("<Signature"), std::string::npos) << ev.XmlEnvio().substr(0, 200);
  EXPECT_EQ(Pedidos().size(), antes);
}

// The message lists: "L000" anywhere in a code is an alert, another code
// with a text an error, a code without text nor correction nothing; a bare
// "MensagemRetorno" under the root is one message.
TEST_F(CoplanAPI, ListasDeMensagens) {
  Preparar();
  const struct {
    const char* xml;
    std::vector<std::string> erros, alertas;
  } casos[] = {
      {"<R><ListaMensagemRetorno><MensagemRetorno><Codigo>XL0001</Codigo><Mensagem>a</Mensagem></MensagemRetorno>"
       "<MensagemRetorno><Codigo>E10</Codigo><Mensagem>b</Mensagem></MensagemRetorno>"
       "<MensagemRetorno><Codigo>E11</Codigo></MensagemRetorno></ListaMensagemRetorno></R>",
       {"E10"}, {"XL0001"}},
      {"<R><MensagemRetorno><Codigo>E20</Codigo><Mensagem>c</Mensagem></MensagemRetorno></R>", {"E20"}, {}},
      {"<R><ListaMensagemRetornoLote><MensagemRetorno><Codigo>E30</Codigo><Correcao>d</Correcao></MensagemRetorno>"
       "</ListaMensagemRetornoLote><ListaMensagemAlertaRetorno><MensagemRetorno><Codigo>A1</Codigo><Mensagem>e"
       "</Mensagem></MensagemRetorno></ListaMensagemAlertaRetorno></R>",
       {"E30"}, {"A1"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.xml);
    TNFSeEmiteResponse r;
    TVozuXmlDocument doc;
    doc.LoadFromXml(c.xml);
    provedor->ProcessarMensagemErros(doc.Root(), r, "ListaMensagemRetorno", "MensagemRetorno");
    std::vector<std::string> erros, alertas;
    for (int i = 0; i < r.Erros().Count(); ++i) erros.push_back(r.Erros()[i]->Codigo);
    for (int i = 0; i < r.Alertas().Count(); ++i) alertas.push_back(r.Alertas()[i]->Codigo);
    EXPECT_EQ(erros, c.erros);
    EXPECT_EQ(alertas, c.alertas);
  }
}

// The client: SOAP operations to the bare address in "text/xml", the
// national requests at the provider's path in JSON; the reply loses every
// copy of its declaration, CDATA markers, line breaks and the system's
// namespace text, and a PDF stays as it came.
TEST_F(CoplanAPI, ClienteEnderecosELimpeza) {
  Preparar();
  const std::string base = servidor.URLNFSe("wsdl/coplan_api") + "/hom";
  provedor->Path = "/nfse/" + kChave;
  provedor->Method = "GET";
  auto chave = provedor->CriarServiceClient(TMetodo::tmConsultarNFSePorChave);
  EXPECT_EQ(chave->URL, base + "/nfse/" + kChave);
  EXPECT_EQ(chave->MimeType, "application/json");
  auto gerar = provedor->CriarServiceClient(TMetodo::tmGerar);
  EXPECT_EQ(gerar->URL, base);
  EXPECT_EQ(gerar->MimeType, "text/xml");

  const std::string decl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
  const std::string envelope =
      "<S:Envelope xmlns:S=\"http://schemas.xmlsoap.org/soap/envelope/\"><S:Body><Gerarnfseresponse "
      "xmlns=\"GX_KB_Tributario_Tributario\"><outputXML><![CDATA[" + decl + "\n<A>\n <B>1</B> \n</A>" + decl +
      "]]></outputXML></Gerarnfseresponse></S:Body></S:Envelope>";
  EXPECT_EQ(gerar->TratarXmlRetornado(envelope),
            "<Gerarnfseresponse xmlns=\"\"><outputXML><A><B>1</B></A></outputXML></Gerarnfseresponse>");
  const std::string pdf = "%PDF-1.4\n1 0 obj\n<< >> \nendobj\n";
  EXPECT_EQ(chave->TratarXmlRetornado(pdf), pdf);
  EXPECT_EQ(chave->TratarXmlRetornado("{\"a\": \"x\"\n}"), "{\"a\": \"x\"}");
}

// The reply steps over small answers, without a call.
class CoplanAPIExposto : public TVozuNFSeProviderCoplanAPIPropria {
 public:
  using TVozuNFSeProviderCoplanAPIPropria::TVozuNFSeProviderCoplanAPIPropria;
  using TVozuNFSeProviderCoplanAPIPropria::TratarRetorno;
};

std::string Comp(const std::string& numero, const std::string& rps, const std::string& extra = "") {
  return "<CompNfse><Nfse><InfNfse><Numero>" + numero + "</Numero><CodigoVerificacao>C" + numero +
         "</CodigoVerificacao><DataEmissao>2026-01-01T10:00:00</DataEmissao><DeclaracaoPrestacaoServico>"
         "<InfDeclaracaoPrestacaoServico><Rps><IdentificacaoRps><Numero>" + rps +
         "</Numero><Serie>A</Serie></IdentificacaoRps></Rps></InfDeclaracaoPrestacaoServico>"
         "</DeclaracaoPrestacaoServico></InfNfse></Nfse>" + extra + "</CompNfse>";
}
const std::string kCancelada =
    "<NfseCancelamento><Confirmacao><DataHora>2026-01-02T08:00:00</DataHora></Confirmacao></NfseCancelamento>";
const std::string kSubstituida =
    "<NfseSubstituicao><SubstituicaoNfse><NfseSubstituidora>900</NfseSubstituidora></SubstituicaoNfse>"
    "</NfseSubstituicao>";

TEST_F(CoplanAPI, LeituraDasRespostas) {
  Preparar();
  auto p = TVozuNFSeXProvider::Criar<CoplanAPIExposto>(nfse.get());
  TWebServices& ws = nfse->WebService();

  // A batch answer whose second note has no "Nfse": the first is read, then X203.
  ws.ConsultaLoteRps.Clear();
  ws.ConsultaLoteRps.SetXmlRetorno("<R><Situacao>2</Situacao><ListaNfse>" + Comp("10", "1") +
                                   "<CompNfse><Outro/></CompNfse></ListaNfse></R>");
  p->TratarRetorno(TServicoNFSe::ConsultaLoteRps, ws.ConsultaLoteRps);
  EXPECT_EQ(ws.ConsultaLoteRps.Resumos().Count(), 1);
  ASSERT_EQ(ws.ConsultaLoteRps.Erros().Count(), 1);
  EXPECT_EQ(ws.ConsultaLoteRps.Erros()[0]->Codigo, "X203");
  EXPECT_EQ(ws.ConsultaLoteRps.Situacao, "4");

  // The state of the range's notes: cancelled; cancelled and substituted;
  // a later note without its own confirmation is not taken as cancelled.
  const struct {
    const char* nome;
    std::string lista;
    const char* situacao;
    bool cancelada;
  } casos[] = {
      {"cancelada", Comp("11", "0", kCancelada), "Nota Cancelada", true},
      {"cancelada e substituida", Comp("12", "0", kCancelada + kSubstituida), "Nota Substituida", true},
      {"a seguinte sem confirmacao", Comp("13", "0", kCancelada) + Comp("14", "0", "<NfseCancelamento/>"), "", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    TNFSeConsultaNFSeResponse& q = ws.ConsultaNFSe;
    q.Clear();
    q.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorFaixa;
    q.SetXmlRetorno("<R><ListaNfse>" + c.lista + "</ListaNfse></R>");
    p->TratarRetorno(TServicoNFSe::ConsultaNFSe, q);
    EXPECT_EQ(q.Erros().Count(), 0) << ErrosDaRespostaNFSe(q);
    EXPECT_EQ(q.DescSituacao, c.situacao);
    EXPECT_EQ(q.SucessoCanc, c.cancelada);
  }

  // The batch mode reads the protocol and the messages alone.
  TNFSeEmiteResponse& e = ws.Emite;
  e.Clear();
  e.ModoEnvio = TmodoEnvio::meLoteAssincrono;
  e.SetXmlRetorno("<R><Protocolo>P1</Protocolo><ListaNfse>" + Comp("15", "1") + "</ListaNfse></R>");
  p->TratarRetorno(TServicoNFSe::Emitir, e);
  EXPECT_EQ(e.Protocolo, "P1");
  EXPECT_EQ(e.Resumos().Count(), 0);
  EXPECT_EQ(e.NumeroNota, "");

  // The substitution: the substituted and the substituting numbers.
  TNFSeSubstituiNFSeResponse& sub = ws.SubstituiNFSe;
  sub.Clear();
  sub.SetXmlRetorno("<R><RetSubstituicao><NfseSubstituida>" + Comp("20", "0") + "</NfseSubstituida>"
                    "<NfseSubstituidora>" + Comp("21", "0") + "</NfseSubstituidora></RetSubstituicao></R>");
  p->TratarRetorno(TServicoNFSe::SubstituiNFSe, sub);
  EXPECT_EQ(sub.Erros().Count(), 0) << ErrosDaRespostaNFSe(sub);
  EXPECT_EQ(sub.NumNotaSubstituida, "20");
  EXPECT_EQ(sub.NumNotaSubstituidora, "21");
  EXPECT_EQ(sub.CodigoVerificacao, "C20");

  // Not XML, or no confirmation where one is due: coded errors, no crash.
  const struct {
    TServicoNFSe servico;
    TNFSeWebserviceResponse* r;
    const char* xml;
    const char* codigo;
  } erros[] = {
      {TServicoNFSe::CancelaNFSe, &ws.CancelaNFSe, "isto nao e XML", "X999"},
      {TServicoNFSe::CancelaNFSe, &ws.CancelaNFSe, "<R><Outro/></R>", "X209"},
      {TServicoNFSe::CancelaNFSe, &ws.CancelaNFSe, "<R><RetCancelamento/></R>", "X210"},
      {TServicoNFSe::SubstituiNFSe, &ws.SubstituiNFSe, "<R><RetSubstituicao/></R>", "X206"},
      {TServicoNFSe::ConsultaNFSeporRps, &ws.ConsultaNFSeporRps, "<R><CompNfse><NFSe/></CompNfse></R>", "X203"},
      {TServicoNFSe::ConsultaNFSeporRps, &ws.ConsultaNFSeporRps, "", "X201"},
  };
  for (const auto& c : erros) {
    SCOPED_TRACE(c.xml);
    c.r->Erros().Clear();
    c.r->SetXmlRetorno(c.xml);
    p->TratarRetorno(c.servico, *c.r);
    ASSERT_GT(c.r->Erros().Count(), 0);
    EXPECT_EQ(c.r->Erros()[0]->Codigo, c.codigo);
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
