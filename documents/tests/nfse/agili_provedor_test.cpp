// The Agili provider through the factory against the stand-in's REST route
// (testsupport/sefaz/nfse_rest.py, row "agili"): the plain XML messages
// posted one address per service, each judged there by the schema of the
// system's message tables; what they carry read back with xmllint; the
// replies read for notes, summaries, the service's errors and the damaged
// answers; the codes of its own tables.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/Agili/AgiliProvider.h"
#include "documents/tests/nfse/ComponenteNFSeTeste.h"
#include "documents/tests/nfse/LeiautesV2Teste.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

using vero::rtl::EncodeDate;
using vero::rtl::EncodeTime;

// 32 characters, as the layout wants the key; a quote, "&" and "<" in it.
const std::string kChave = "Chave\"&<0123456789abcdef01234567";
const std::string kPrefeitura = "04123456000190";

class AgiliProvedor : public ::testing::Test {
 protected:
  void SetUp() override {
    servidor.Reiniciar();
    pastaServidor = servidor.Pasta().string();
    for (const char* arq : {"nfse_rest.jsonl", "nfse_rest_falhas.json"}) std::filesystem::remove(pastaServidor + "/" + arq);
    // No client certificate on the connection.
    const std::string base =
        "https://127.0.0.1:" + std::to_string(servidor.PortaCertificadoOpcional()) + "/nfse/rest/agili/";
    std::ofstream ini(pasta.Path("servicos.ini"));
    ini << "[3000001]\nNome=Cidade Teste\nUF=MT\nProvedor=Agili\nVersao=1.00\nProRecepcionar=" << base
        << "lote\nProGerarNFSe=" << base << "gerar\nProConsultarLote=" << base << "consultarlote\nProConsultarNFSeRps="
        << base << "consultarrps\nProConsultarNFSePorFaixa=" << base << "consultarfaixa\nProCancelarNFSe=" << base
        << "cancelar\nProSubstituirNFSe=" << base << "substituir\n";
    ini.close();
    PrepararComponenteNFSe(nfse, pasta.Path("servicos.ini"), pasta.Path("notas"), servidor.ArquivoAC(), false);
    auto& conf = nfse.Configuracoes();
    conf.Geral().Emitente().WSChaveAcesso = kChave;
    conf.Geral().SetCNPJPrefeitura(kPrefeitura);
    conf.Geral().SetCodigoMunicipio(3000001);
    // The messages are validated here too, by the same schema.
    conf.Arquivos().SetPathSchemas(std::string(VERO_TESTDATA_DIR) + "/nfse-rest/agili/esquema/");
    conf.Geral().SetMontarPathSchema(false);
    nfse.CriarProvedor();
    provedor = dynamic_cast<TVozuNFSeProviderAgili*>(nfse.Provider());
    ASSERT_NE(provedor, nullptr);
  }

  void Responder(const std::string& operacao, const std::string& arquivo) {
    std::ofstream(pastaServidor + "/nfse_rest_falhas.json")
        << nlohmann::json{{operacao, {{"modo", "resposta"}, {"arquivo", arquivo}}}}.dump();
  }
  void Falhar(const std::string& operacao, const std::string& modo) {
    std::ofstream(pastaServidor + "/nfse_rest_falhas.json") << nlohmann::json{{operacao, {{"modo", modo}}}}.dump();
  }

  // An RPS the Agili writer takes: one service item.
  void NovaNota(const std::string& rps) {
    TNFSe& n = nfse.NotasFiscais().New().NFSe();
    PreencherRpsComponente(n, rps);
    TItemServicoCollectionItem& item = *n.Servico.ItemServico.New();
    item.Descricao = "Suporte tecnico";
    item.ItemListaServico = "1.07";
    item.Quantidade = 1;
    item.ValorUnitario = 1000;
    item.ValorTotal = 1000;
  }

  TNFSeEmiteResponse& Emitir(TmodoEnvio modo, std::initializer_list<const char*> rps) {
    nfse.NotasFiscais().Clear();
    for (const char* r : rps) NovaNota(r);
    TNFSeEmiteResponse& e = nfse.WebService().Emite;
    e.Clear();
    e.ModoEnvio = modo;
    e.Lote = "12";
    provedor->Emite();
    return e;
  }
  TNFSeCancelaNFSeResponse& Cancelar(const std::string& numero, const std::string& codigo, const std::string& motivo) {
    TInfCancelamento inf;
    inf.NumeroNFSe = numero;
    inf.CodCancelamento = codigo;
    inf.MotCancelamento = motivo;
    nfse.CancelarNFSe(inf);
    return nfse.WebService().CancelaNFSe;
  }

  std::vector<nlohmann::json> Pedidos() const {
    std::vector<nlohmann::json> r;
    std::ifstream f(pastaServidor + "/nfse_rest.jsonl");
    for (std::string linha; std::getline(f, linha);)
      if (!linha.empty()) r.push_back(nlohmann::json::parse(linha));
    return r;
  }
  // The last request, which the route must have taken (schema included).
  std::string Aceito(const std::string& operacao) const {
    const auto p = Pedidos();
    EXPECT_FALSE(p.empty());
    if (p.empty()) return {};
    EXPECT_EQ(p.back()["operacao"], operacao);
    EXPECT_EQ(p.back()["recusa"], "") << p.back()["corpo"];
    EXPECT_EQ(p.back()["valido"], true) << p.back()["erro_xsd"];
    return p.back()["corpo"];
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
  vero::testsupport::TToolSandbox pasta{"vero-nfse-agili"};
  std::string pastaServidor;
  TVozuNFSeX nfse;
  TVozuNFSeProviderAgili* provedor = nullptr;
};

TEST_F(AgiliProvedor, Configuracao) {
  const TConfigGeral& g = provedor->GetConfigGeral();
  EXPECT_EQ(g.NomeAtributoId, "");
  EXPECT_FALSE(g.UseCertificateHTTP);
  EXPECT_EQ(g.ModoEnvio, TmodoEnvio::meLoteAssincrono);
  EXPECT_TRUE(g.DetalharServico);
  EXPECT_EQ(g.MinRpsLote, 2);
  EXPECT_EQ(g.MaxRpsLote, 50);
  EXPECT_EQ(g.MaxRpsUnitario, 1);
  EXPECT_FALSE(g.Autenticacao.RequerCertificado);
  EXPECT_TRUE(g.Autenticacao.RequerChaveAcesso);
  const TVozuNFSeXServicosDispobilizados& s = g.ServicosDisponibilizados;
  EXPECT_TRUE(s.EnviarLoteAssincrono && s.EnviarUnitario && s.ConsultarLote && s.ConsultarRps &&
              s.ConsultarFaixaNfse && s.CancelarNfse && s.SubstituirNfse);
  EXPECT_FALSE(s.EnviarLoteSincrono || s.ConsultarSituacao || s.ConsultarNfse || s.GerarToken || s.EnviarEvento);
  EXPECT_TRUE(g.Particularidades.PermiteMaisDeUmServico && g.Particularidades.PermiteTagOutrasInformacoes);
  EXPECT_EQ(provedor->GetConfigMsgDados().LoteRps.NameSpace, "http://www.agili.com.br/nfse_v_1.00.xsd");
  EXPECT_EQ(provedor->GetConfigMsgDados().CancelarNFSe.NameSpace, "http://www.agili.com.br/nfse_v_1.00.xsd");
  EXPECT_TRUE(provedor->GetConfigSchemas().Validar);
  EXPECT_EQ(provedor->GetConfigSchemas().Recepcionar, "nfse_v_1.00.xsd");
  EXPECT_EQ(provedor->GetConfigSchemas().CancelarNFSe, "nfse_v_1.00.xsd");
}

// Its codes: negative numbers, the two asymmetries (the fixed ISS written
// but not read, no regime read from "-1" but written as nothing) and the
// regime's descriptions.
TEST_F(AgiliProvedor, CodigosProprios) {
  using E = TnfseExigibilidadeISS;
  using R = TnfseRegimeEspecialTributacao;
  const struct {
    E Valor;
    const char* Codigo;
  } exigibilidades[] = {{E::exiExigivel, "-1"},  {E::exiNaoIncidencia, "-2"},
                        {E::exiIsencao, "-3"},   {E::exiExportacao, "-4"},
                        {E::exiImunidade, "-5"}, {E::exiSuspensaDecisaoJudicial, "-6"},
                        {E::exiSuspensaProcessoAdministrativo, "-7"}};
  for (const auto& c : exigibilidades) {
    SCOPED_TRACE(c.Codigo);
    EXPECT_EQ(provedor->ExigibilidadeISSToStr(c.Valor), c.Codigo);
    bool ok = false;
    EXPECT_EQ(provedor->StrToExigibilidadeISS(ok, c.Codigo), c.Valor);
    EXPECT_TRUE(ok);
  }
  EXPECT_EQ(provedor->ExigibilidadeISSToStr(E::exiISSFixo), "-8");
  bool ok = true;
  EXPECT_EQ(provedor->StrToExigibilidadeISS(ok, "-8"), E::exiExigivel);
  EXPECT_FALSE(ok);

  EXPECT_EQ(provedor->RegimeEspecialTributacaoToStr(R::retNenhum), "");
  ok = false;
  EXPECT_EQ(provedor->StrToRegimeEspecialTributacao(ok, "-1"), R::retNenhum);
  EXPECT_TRUE(ok);
  const struct {
    R Valor;
    const char* Codigo;
    const char* Descricao;
  } regimes[] = {{R::retEstimativa, "-2", "2 - Estimativa"},
                 {R::retCooperativa, "-4", "4 - Cooperativa"},
                 {R::retMicroempresarioIndividual, "-5", "5 - Microempresário Individual (MEI)"},
                 {R::retMicroempresarioEmpresaPP, "-6", "6 - Microempresário e Empresa de Pequeno Porte (ME EPP)"}};
  for (const auto& c : regimes) {
    SCOPED_TRACE(c.Codigo);
    EXPECT_EQ(provedor->RegimeEspecialTributacaoToStr(c.Valor), c.Codigo);
    ok = false;
    EXPECT_EQ(provedor->StrToRegimeEspecialTributacao(ok, c.Codigo), c.Valor);
    EXPECT_TRUE(ok);
    EXPECT_EQ(provedor->RegimeEspecialTributacaoDescricao(c.Valor), c.Descricao);
  }
  EXPECT_EQ(provedor->RegimeEspecialTributacaoDescricao(R::retNenhum), "");
  EXPECT_EQ(provedor->RegimeEspecialTributacaoDescricao(R::retSociedadeProfissionais), "");
  EXPECT_EQ(provedor->RegimeEspecialTributacaoToStr(R::retSociedadeProfissionais), "");

  EXPECT_EQ(provedor->SimNaoToStr(TnfseSimNao::snSim), "1");
  EXPECT_EQ(provedor->SimNaoToStr(TnfseSimNao::snNao), "0");
  EXPECT_EQ(provedor->TipoRPSToStr(TTipoRPS::trRPS), "-2");
  EXPECT_EQ(provedor->TipoRPSToStr(TTipoRPS::trNFConjugada), "-4");
  EXPECT_EQ(provedor->TipoRPSToStr(TTipoRPS::trCupom), "-5");
  EXPECT_EQ(provedor->ResponsavelRetencaoToStr(TnfseResponsavelRetencao::rtTomador), "-1");
  EXPECT_EQ(provedor->ResponsavelRetencaoToStr(TnfseResponsavelRetencao::rtIntermediario), "-2");
  EXPECT_EQ(provedor->ResponsavelRetencaoToStr(TnfseResponsavelRetencao::rtPrestador), "-3");
  EXPECT_EQ(provedor->StrToResponsavelRetencao(ok, "-2"), TnfseResponsavelRetencao::rtIntermediario);
  EXPECT_EQ(provedor->StrToResponsavelRetencao(ok, "-3"), TnfseResponsavelRetencao::rtPrestador);
  EXPECT_EQ(provedor->StrToResponsavelRetencao(ok, "3"), TnfseResponsavelRetencao::rtTomador);
  ok = true;
  EXPECT_EQ(provedor->StrToTipoRPS(ok, "1"), TTipoRPS::trRPS);
  EXPECT_FALSE(ok);
}

// One RPS in the automatic mode goes as a batch, and a batch needs two;
// one RPS alone without a batch number: nothing is sent.
TEST_F(AgiliProvedor, UmRpsEmLoteRecusadoSemPedido) {
  TNFSeEmiteResponse& e = Emitir(TmodoEnvio::meAutomatico, {"701"});
  ASSERT_EQ(e.Erros().Count(), 1) << ErrosDaRespostaNFSe(e);
  EXPECT_EQ(e.Erros()[0]->Codigo, "X005");
  EXPECT_EQ(e.Erros()[0]->Descricao, "Conjunto de RPS transmitidos (mínimo de 2 RPS). Quantidade atual: 1");
  // One RPS alone still needs the batch number.
  nfse.NotasFiscais().Clear();
  NovaNota("701");
  e.Clear();
  e.ModoEnvio = TmodoEnvio::meUnitario;
  provedor->Emite();
  ASSERT_EQ(e.Erros().Count(), 1) << ErrosDaRespostaNFSe(e);
  EXPECT_EQ(e.Erros()[0]->Codigo, "X111");
  EXPECT_EQ(e.Erros()[0]->Descricao, "Número do Lote não informado.");
  EXPECT_TRUE(Pedidos().empty());
}

// Two RPS as a batch: the city hall, the issuer block with its key as
// text and the CNPJ's digits, the count, each RPS's declaration content
// under DeclaracaoPrestacaoServico, the version after the batch; the
// protocol of the answer.
TEST_F(AgiliProvedor, LoteDeDoisRps) {
  nfse.Configuracoes().Geral().Emitente().CNPJ = "11.222.333/0001-81";
  TNFSeEmiteResponse& e = Emitir(TmodoEnvio::meLoteAssincrono, {"701", "702"});
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e) << e.XmlRetorno();
  const std::string corpo = Aceito("RecepcionarLoteRps");
  EXPECT_EQ(XPath(corpo, "namespace-uri(/*)"), "http://www.agili.com.br/nfse_v_1.00.xsd");
  EXPECT_EQ(Texto(corpo, "EnviarLoteRpsEnvio/UnidadeGestora"), kPrefeitura);
  EXPECT_EQ(Texto(corpo, "LoteRps/NumeroLote"), "12");
  EXPECT_EQ(Texto(corpo, "LoteRps/IdentificacaoPrestador/ChaveDigital"), kChave);
  EXPECT_EQ(Texto(corpo, "LoteRps/IdentificacaoPrestador/CpfCnpj/Cnpj"), "11222333000181");
  EXPECT_EQ(Texto(corpo, "LoteRps/IdentificacaoPrestador/InscricaoMunicipal"), "12345");
  EXPECT_EQ(Texto(corpo, "LoteRps/QuantidadeRps"), "2");
  EXPECT_EQ(XPath(corpo, "count(/*/*[local-name()='LoteRps']/*[local-name()='ListaRps']/*)"), "2");
  EXPECT_EQ(Texto(corpo, "EnviarLoteRpsEnvio/Versao"), "1.00");
  EXPECT_EQ(Quantos(corpo, "InfDeclaracaoPrestacaoServico"), 0);
  // Each declaration holds what the note's RPS declaration held.
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const std::string& rps = nfse.NotasFiscais().Items(i).XmlRps;
    const std::string n = std::to_string(i + 1);
    EXPECT_EQ(XPath(corpo, "count(//*[local-name()='DeclaracaoPrestacaoServico'][" + n + "]/*)"),
              XPath(rps, "count(//*[local-name()='InfDeclaracaoPrestacaoServico']/*)"));
    EXPECT_EQ(XPath(corpo, "string(//*[local-name()='DeclaracaoPrestacaoServico'][" + n +
                               "]//*[local-name()='IdentificacaoRps']/*[local-name()='Numero'])"),
              i == 0 ? "701" : "702");
  }
  EXPECT_EQ(e.Protocolo, "PROT-77");
  EXPECT_DOUBLE_EQ(e.Data, EncodeDate(2026, 12, 1) + EncodeTime(10, 25, 0, 0));
  EXPECT_EQ(e.Resumos().Count(), 0);
}

// One RPS alone: GerarNfseEnvio with the city hall and the declaration
// only; the answer's note loaded into it and its numbers in the response.
TEST_F(AgiliProvedor, UnitarioSemPrestadorNemVersao) {
  TNFSeEmiteResponse& e = Emitir(TmodoEnvio::meUnitario, {"701"});
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e) << e.XmlRetorno();
  const std::string corpo = Aceito("GerarNfse");
  EXPECT_EQ(XPath(corpo, "local-name(/*)"), "GerarNfseEnvio");
  EXPECT_EQ(XPath(corpo, "count(/*/*)"), "2");
  EXPECT_EQ(Texto(corpo, "GerarNfseEnvio/UnidadeGestora"), kPrefeitura);
  EXPECT_EQ(XPath(corpo, "count(/*/*[local-name()='DeclaracaoPrestacaoServico'])"), "1");
  EXPECT_EQ(XPath(corpo, "count(/*/*[local-name()='Versao'])"), "0");
  EXPECT_EQ(e.NumeroNota, "9001");
  EXPECT_EQ(e.NumeroRps, "701");
  EXPECT_EQ(e.SerieRps, "A1");
  EXPECT_EQ(e.CodigoVerificacao, "AUT9001");
  EXPECT_EQ(e.Situacao, "-8");
  EXPECT_EQ(e.DescSituacao, "EMITIDO");
  ASSERT_EQ(e.Resumos().Count(), 1);
  EXPECT_EQ(e.Resumos()[0]->NumeroNota, "9001");
  const TNotaFiscal& nota = nfse.NotasFiscais().Items(0);
  EXPECT_EQ(nfse.NotasFiscais().Count(), 1);
  EXPECT_EQ(nota.NFSe().Numero, "9001");
  EXPECT_EQ(XPath(nota.XmlNfse, "local-name(/*)"), "Nfse");
}

// The situation of each returned note: "-8" issued, "-2" cancelled, any
// other without a description; the unit run takes the last note read.
TEST_F(AgiliProvedor, SituacoesDasNotasDaResposta) {
  Responder("GerarNfse", "GerarNfseDuas");
  TNFSeEmiteResponse& e = Emitir(TmodoEnvio::meUnitario, {"701"});
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  ASSERT_EQ(e.Resumos().Count(), 2);
  EXPECT_EQ(e.Resumos()[0]->Situacao, "-2");
  EXPECT_EQ(e.Resumos()[0]->DescSituacao, "CANCELADO");
  EXPECT_EQ(e.Resumos()[0]->NumeroRps, "701");
  EXPECT_EQ(e.Resumos()[1]->Situacao, "-5");
  EXPECT_EQ(e.Resumos()[1]->DescSituacao, "");
  EXPECT_EQ(e.NumeroNota, "9002");
  EXPECT_EQ(e.NumeroRps, "702");
  EXPECT_EQ(e.Situacao, "-5");
  EXPECT_EQ(e.DescSituacao, "");
  // The note of RPS 701 takes the first; the second, of no note of the
  // list, becomes a new one.
  ASSERT_EQ(nfse.NotasFiscais().Count(), 2);
  EXPECT_EQ(nfse.NotasFiscais().Items(0).NFSe().Numero, "9001");
  EXPECT_EQ(nfse.NotasFiscais().Items(1).NFSe().Numero, "9002");
}

// The issuer's document: 14 digits a Cnpj, 11 a Cpf, none an empty
// CpfCnpj; an empty namespace setting: no xmlns at all.
TEST_F(AgiliProvedor, DocumentoDoPrestadorENameSpace) {
  const struct {
    const char* Documento;
    const char* Elemento;
    const char* Digitos;
  } casos[] = {{"11.222.333/0001-81", "Cnpj", "11222333000181"},
               {"123.456.789-09", "Cpf", "12345678909"},
               {"sem numero", "", ""}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Documento);
    nfse.Configuracoes().Geral().Emitente().CNPJ = c.Documento;
    nfse.ConsultarLoteRps("PROT-77");
    const std::string corpo = Aceito("ConsultarLoteRps");
    EXPECT_EQ(XPath(corpo, "count(//*[local-name()='CpfCnpj']/*)"), *c.Elemento ? "1" : "0");
    if (*c.Elemento) {
      EXPECT_EQ(Texto(corpo, std::string("IdentificacaoPrestador/CpfCnpj/") + c.Elemento), c.Digitos);
    }
  }
  provedor->SetXmlNameSpace("");
  provedor->GetConfigSchemas().Validar = false;
  nfse.ConsultarLoteRps("PROT-77");
  EXPECT_EQ(nfse.WebService().ConsultaLoteRps.XmlEnvio().rfind("<ConsultarLoteRpsEnvio><UnidadeGestora>", 0), 0u)
      << nfse.WebService().ConsultaLoteRps.XmlEnvio();
  EXPECT_EQ(nfse.WebService().ConsultaLoteRps.XmlEnvio().find("xmlns"), std::string::npos);
}

// The batch query: the protocol and the issuer; the answer's notes each
// into the note of its RPS, no summaries.
TEST_F(AgiliProvedor, ConsultaDoLote) {
  nfse.NotasFiscais().Clear();
  NovaNota("702");
  NovaNota("701");
  nfse.ConsultarLoteRps("PROT-77");
  TNFSeConsultaLoteRpsResponse& r = nfse.WebService().ConsultaLoteRps;
  ASSERT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r) << r.XmlRetorno();
  const std::string corpo = Aceito("ConsultarLoteRps");
  EXPECT_EQ(Texto(corpo, "ConsultarLoteRpsEnvio/Protocolo"), "PROT-77");
  EXPECT_EQ(Texto(corpo, "ConsultarLoteRpsEnvio/IdentificacaoPrestador/ChaveDigital"), kChave);
  EXPECT_EQ(Texto(corpo, "ConsultarLoteRpsEnvio/Versao"), "1.00");
  EXPECT_EQ(r.Situacao, "4");
  EXPECT_EQ(r.Resumos().Count(), 0);
  ASSERT_EQ(nfse.NotasFiscais().Count(), 2);
  for (int i = 0; i < 2; ++i) {
    const TNFSe& n = nfse.NotasFiscais().Items(i).NFSe();
    EXPECT_EQ(n.Numero, n.IdentificacaoRps.Numero == "701" ? "9001" : "9002") << n.IdentificacaoRps.Numero;
  }
}

// The batch query's answers: no list, an empty list, a note without its
// declaration (the notes before it stay loaded, the walk ends there), the
// service's errors (in a list or straight under the root), a broken
// document; the protocol missing sends nothing.
TEST_F(AgiliProvedor, RespostasDaConsultaDoLote) {
  const struct {
    const char* Arquivo;
    const char* Codigos;  // the errors' codes, joined
    int Notas;            // notes of the list numbered afterwards
  } casos[] = {
      {"ConsultarLoteRpsSemLista", "", 0},
      {"ConsultarLoteRpsListaVazia", "X203 ", 0},
      {"ConsultarLoteRpsSemDeclaracao", "", 1},
      {"Erros", "E10 E22 ", 0},
      {"ErroNaRaiz", "E404 ", 0},
      {"XmlQuebrado", "X999 ", 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Arquivo);
    Responder("ConsultarLoteRps", c.Arquivo);
    nfse.NotasFiscais().Clear();
    for (const char* rps : {"701", "702", "703"}) NovaNota(rps);
    nfse.ConsultarLoteRps("PROT-77");
    TNFSeConsultaLoteRpsResponse& r = nfse.WebService().ConsultaLoteRps;
    std::string codigos;
    for (int i = 0; i < r.Erros().Count(); ++i) codigos += r.Erros()[i]->Codigo + " ";
    EXPECT_EQ(codigos, c.Codigos) << ErrosDaRespostaNFSe(r);
    EXPECT_EQ(r.Sucesso, *c.Codigos == '\0');
    int numeradas = 0;
    for (int i = 0; i < nfse.NotasFiscais().Count(); ++i) numeradas += !nfse.NotasFiscais().Items(i).NFSe().Numero.empty();
    EXPECT_EQ(numeradas, c.Notas);
    EXPECT_EQ(nfse.NotasFiscais().Count(), 3);
    if (std::string(c.Arquivo) == "ConsultarLoteRpsSemLista") { EXPECT_EQ(r.Situacao, "2"); }
    if (std::string(c.Arquivo) == "Erros") {
      EXPECT_EQ(r.Erros()[0]->Descricao, "RPS ja informado");
      EXPECT_EQ(r.Erros()[0]->Correcao, "Informe outro numero");
      EXPECT_EQ(r.Erros()[1]->Correcao, "");
    }
    if (std::string(c.Arquivo) == "XmlQuebrado") {
      EXPECT_EQ(r.Erros()[0]->Descricao.rfind("Erro de Conexão: ", 0), 0u) << r.Erros()[0]->Descricao;
    }
  }
  const auto antes = Pedidos().size();
  nfse.ConsultarLoteRps("");
  TNFSeConsultaLoteRpsResponse& r = nfse.WebService().ConsultaLoteRps;
  ASSERT_EQ(r.Erros().Count(), 1);
  EXPECT_EQ(r.Erros()[0]->Codigo, "X101");
  EXPECT_EQ(r.Erros()[0]->Descricao, "Número do Protocolo não informado.");
  EXPECT_EQ(Pedidos().size(), antes);
}

// The query by RPS: the RPS identification as given before the issuer;
// the answer's note into the note of its RPS and its number into the
// response; the checks in their order, each sending nothing.
TEST_F(AgiliProvedor, ConsultaPorRps) {
  nfse.NotasFiscais().Clear();
  NovaNota("701");
  NovaNota("702");
  nfse.ConsultarNFSePorRps("702", "A1", "-2");
  TNFSeConsultaNFSeporRpsResponse& r = nfse.WebService().ConsultaNFSeporRps;
  ASSERT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r) << r.XmlRetorno();
  const std::string corpo = Aceito("ConsultarNfsePorRps");
  EXPECT_EQ(Texto(corpo, "ConsultarNfseRpsEnvio/IdentificacaoRps/Numero"), "702");
  EXPECT_EQ(Texto(corpo, "ConsultarNfseRpsEnvio/IdentificacaoRps/Serie"), "A1");
  EXPECT_EQ(Texto(corpo, "ConsultarNfseRpsEnvio/IdentificacaoRps/Tipo"), "-2");
  EXPECT_EQ(r.NumeroRps, "702");
  EXPECT_EQ(nfse.NotasFiscais().Items(0).NFSe().Numero, "");
  EXPECT_EQ(nfse.NotasFiscais().Items(1).NFSe().Numero, "9002");

  Responder("ConsultarNfsePorRps", "SemNfse");
  nfse.ConsultarNFSePorRps("702", "A1", "-2");
  ASSERT_EQ(r.Erros().Count(), 1);
  EXPECT_EQ(r.Erros()[0]->Codigo, "X203");
  EXPECT_EQ(r.Erros()[0]->Descricao, "Não foi retornado nenhuma NFSe.");

  const auto antes = Pedidos().size();
  const struct {
    const char* Numero;
    const char* Serie;
    const char* Tipo;
    const char* Codigo;
    const char* Descricao;
  } faltas[] = {{"", "", "", "X102", "Número do RPS/DPS não informado."},
                {"702", "", "", "X103", "Série do Rps não informada."},
                {"702", "A1", "", "X104", "Tipo do Rps não informado."}};
  for (const auto& f : faltas) {
    SCOPED_TRACE(f.Codigo);
    nfse.ConsultarNFSePorRps(f.Numero, f.Serie, f.Tipo);
    ASSERT_EQ(r.Erros().Count(), 1);
    EXPECT_EQ(r.Erros()[0]->Codigo, f.Codigo);
    EXPECT_EQ(r.Erros()[0]->Descricao, f.Descricao);
  }
  EXPECT_EQ(Pedidos().size(), antes);
}

// The range query at its own address: both numbers; each note of the
// answer a new note when the list has none of its RPS.
TEST_F(AgiliProvedor, ConsultaPorFaixa) {
  nfse.NotasFiscais().Clear();
  nfse.ConsultarNFSePorFaixa("9001", "9002");
  TNFSeConsultaNFSeResponse& r = nfse.WebService().ConsultaNFSe;
  ASSERT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r) << r.XmlRetorno();
  const std::string corpo = Aceito("ConsultarNfsePorFaixa");
  EXPECT_EQ(Pedidos().back()["caminho"], "/nfse/rest/agili/consultarfaixa");
  EXPECT_EQ(Texto(corpo, "ConsultarNfseFaixaEnvio/NumeroNfseInicial"), "9001");
  EXPECT_EQ(Texto(corpo, "ConsultarNfseFaixaEnvio/NumeroNfseFinal"), "9002");
  ASSERT_EQ(nfse.NotasFiscais().Count(), 2);
  EXPECT_EQ(nfse.NotasFiscais().Items(0).NFSe().Numero, "9001");
  EXPECT_EQ(nfse.NotasFiscais().Items(1).NFSe().Numero, "9002");

  const auto antes = Pedidos().size();
  nfse.ConsultarNFSePorFaixa("", "9002");
  EXPECT_EQ(r.Erros()[0]->Codigo, "X105");
  EXPECT_EQ(r.Erros()[0]->Descricao, "Número Inicial da NFSe não informado.");
  nfse.ConsultarNFSePorFaixa("9001", "");
  EXPECT_EQ(r.Erros()[0]->Codigo, "X106");
  EXPECT_EQ(r.Erros()[0]->Descricao, "Número Final da NFSe não informado.");
  EXPECT_EQ(Pedidos().size(), antes);
}

// The cancellation: number and issuer inside IdentificacaoNfse, code,
// reason (quote, "&" and "<" as text) and version in the request; the
// answer's date and protocol; no query follows.
TEST_F(AgiliProvedor, Cancelamento) {
  TNFSeCancelaNFSeResponse& c = Cancelar("9001", "2", "Erro \"de\" & <digitacao>");
  ASSERT_TRUE(c.Sucesso) << ErrosDaRespostaNFSe(c) << c.XmlRetorno();
  const std::string corpo = Aceito("CancelarNfse");
  EXPECT_EQ(Texto(corpo, "CancelarNfseEnvio/UnidadeGestora"), kPrefeitura);
  EXPECT_EQ(Texto(corpo, "PedidoCancelamento/IdentificacaoNfse/Numero"), "9001");
  EXPECT_EQ(Texto(corpo, "PedidoCancelamento/IdentificacaoNfse/IdentificacaoPrestador/ChaveDigital"), kChave);
  EXPECT_EQ(Texto(corpo, "PedidoCancelamento/CodigoCancelamento"), "2");
  EXPECT_EQ(Texto(corpo, "PedidoCancelamento/JustificativaCancelamento"), "Erro \"de\" & <digitacao>");
  EXPECT_EQ(Texto(corpo, "PedidoCancelamento/Versao"), "1.00");
  EXPECT_EQ(c.Protocolo, "CANC-55");
  EXPECT_DOUBLE_EQ(c.Data, EncodeDate(2026, 12, 2) + EncodeTime(8, 30, 0, 0));
  EXPECT_EQ(Pedidos().size(), 1u);

  const struct {
    const char* Numero;
    const char* Codigo;
    const char* Motivo;
    const char* Erro;
    const char* Descricao;
  } faltas[] = {{"", "2", "m", "X108", "Número da NFSe não informado."},
                {"9001", "", "m", "X109", "Código de Cancelamento não informado."},
                {"9001", "2", "", "X110", "Motivo do Cancelamento não informado."}};
  for (const auto& f : faltas) {
    SCOPED_TRACE(f.Erro);
    TNFSeCancelaNFSeResponse& r = Cancelar(f.Numero, f.Codigo, f.Motivo);
    ASSERT_EQ(r.Erros().Count(), 1);
    EXPECT_EQ(r.Erros()[0]->Codigo, f.Erro);
    EXPECT_EQ(r.Erros()[0]->Descricao, f.Descricao);
  }
  EXPECT_EQ(Pedidos().size(), 1u);
}

// The substitution: the cancellation request as the cancellation builds
// it, then the new RPS's declaration; the replaced note's date and the new
// note loaded into the RPS's.
TEST_F(AgiliProvedor, Substituicao) {
  nfse.NotasFiscais().Clear();
  NovaNota("701");
  nfse.SubstituirNFSe("9001", "", "2", "Valor errado", "", "", "");
  TNFSeSubstituiNFSeResponse& s = nfse.WebService().SubstituiNFSe;
  ASSERT_TRUE(s.Sucesso) << ErrosDaRespostaNFSe(s) << s.XmlRetorno();
  const std::string corpo = Aceito("SubstituirNfse");
  EXPECT_EQ(Texto(corpo, "SubstituirNfseEnvio/PedidoCancelamento/IdentificacaoNfse/Numero"), "9001");
  EXPECT_EQ(Texto(corpo, "SubstituirNfseEnvio/PedidoCancelamento/JustificativaCancelamento"), "Valor errado");
  EXPECT_EQ(XPath(corpo, "string(/*/*[local-name()='DeclaracaoPrestacaoServico']//*[local-name()='IdentificacaoRps']/"
                         "*[local-name()='Numero'])"),
            "701");
  EXPECT_DOUBLE_EQ(s.RetCancelamento().DataHora, EncodeDate(2026, 12, 3) + EncodeTime(9, 0, 0, 0));
  ASSERT_EQ(nfse.NotasFiscais().Count(), 1);
  EXPECT_EQ(nfse.NotasFiscais().Items(0).NFSe().Numero, "9005");
}

// A page, a plain-text error, an empty answer and one that is no XML:
// each an error of the run, no success.
TEST_F(AgiliProvedor, RespostasDanificadas) {
  for (const char* modo : {"html", "texto", "vazio", "http500"}) {
    SCOPED_TRACE(modo);
    Falhar("CancelarNfse", modo);
    TNFSeCancelaNFSeResponse& c = Cancelar("9001", "2", "motivo");
    EXPECT_FALSE(c.Sucesso);
    ASSERT_GE(c.Erros().Count(), 1);
    EXPECT_EQ(c.Erros()[0]->Codigo, "X999") << ErrosDaRespostaNFSe(c);
  }
  Responder("CancelarNfse", "XmlQuebrado");
  TNFSeCancelaNFSeResponse& c = Cancelar("9001", "2", "motivo");
  ASSERT_EQ(c.Erros().Count(), 1) << ErrosDaRespostaNFSe(c);
  EXPECT_EQ(c.Erros()[0]->Codigo, "X999");
  EXPECT_EQ(c.Erros()[0]->Descricao.rfind("Erro de Conexão: ", 0), 0u);
}

// With saving on, no saved RPS, request, envelope or reply holds the
// digital key.
TEST_F(AgiliProvedor, SalvosSemAChave) {
  auto& conf = nfse.Configuracoes();
  conf.Geral().SetSalvar(true);
  conf.WebServices().SetSalvar(true);
  conf.Arquivos().SetSalvar(true);
  conf.Arquivos().SetPathSalvar(pasta.Path("salvos"));
  TNFSeEmiteResponse& e = Emitir(TmodoEnvio::meLoteAssincrono, {"701", "702"});
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  nfse.ConsultarLoteRps("PROT-77");
  std::string salvos;
  int arquivos = 0;
  for (const auto& f : std::filesystem::recursive_directory_iterator(pasta.Path("salvos")))
    if (f.is_regular_file()) {
      std::ifstream in(f.path(), std::ios::binary);
      std::stringstream t;
      t << in.rdbuf();
      salvos += f.path().filename().string() + ":\n" + t.str() + "\n";
      ++arquivos;
    }
  EXPECT_GE(arquivos, 4) << salvos;
  EXPECT_NE(salvos.find("ChaveDigital"), std::string::npos) << salvos;
  EXPECT_EQ(salvos.find("0123456789abcdef01234567"), std::string::npos) << salvos;
}

}  // namespace
}  // namespace vero::documents::nfse::testes
