// The national provider end to end against the stand-in of the national
// REST services (sefaz/nfse_nacional.py, which inflates every DPS and event
// request and judges it by xmllint and xmlsec1 before answering): emission,
// queries, events, distribution, municipal parameters and the DANFSe, with
// their errors as tables of codes. What was sent is judged again here by
// the same independent tools; saved documents are compared byte for byte
// with what the stand-in handed out.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/PadraoNacional/PadraoNacionalProvider.h"
#include "documents/nfse/providers/PadraoNacional/PadraoNacionalWebservice.h"
#include "documents/tests/nfse/ComponenteNFSeTeste.h"
#include "foundation/json/VozuJSON.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

using conv::TMetodo;
namespace ts = vero::testsupport;

const std::string kDados = std::string(VERO_TESTDATA_DIR) + "/xsd-nfse/";
std::string PastaEsquemas(TVersaoNFSe v) {
  return kDados + (v == TVersaoNFSe::ve100 ? "akretion+nfelib/nfelib/nfse/schemas/v1_0/" : "PATCHED-for-libxml2/");
}
std::string Versao(TVersaoNFSe v) { return v == TVersaoNFSe::ve100 ? "1.00" : "1.01"; }

// xmllint's and xmlsec1's verdicts on a document ("" when it passes both).
std::string Julgar(const std::string& xml, const std::string& xsd, const std::string& elementoAssinado,
                   const std::string& confiaveis) {
  ts::TToolSandbox dir("nfse-pn-julgar");
  dir.Write("doc.xml", xml);
  auto r = dir.Run("xmllint --noout --schema '" + xsd + "' doc.xml 2>&1");
  if (r.exitCode != 0) return "xmllint: " + r.output + "\n" + xml;
  if (elementoAssinado.empty()) return {};
  r = dir.Run("xmlsec1 --verify --id-attr:Id " + elementoAssinado + " --trusted-pem '" + confiaveis +
              "' doc.xml 2>&1");
  return r.exitCode == 0 ? std::string() : "xmlsec1: " + r.output + "\n" + xml;
}

// The packed document of a JSON request body, inflated by python's gzip.
std::string Inflar(const std::string& corpo, const std::string& membro) {
  ts::TToolSandbox dir("nfse-pn-inflar");
  dir.Write("corpo.json", corpo);
  const auto r = dir.Run("python3 -c \"import json,gzip,base64,sys; sys.stdout.buffer.write(gzip.decompress("
                         "base64.b64decode(json.load(open('corpo.json'))['" +
                         membro + "'], validate=True)))\"");
  return r.exitCode == 0 ? r.output : std::string();
}

std::string Erros(TNFSeWebserviceResponse& r) {
  std::string t;
  for (int i = 0; i < r.Erros().Count(); ++i)
    t += r.Erros().Items(i)->Codigo + " " + r.Erros().Items(i)->Descricao + "\n";
  return t;
}

void Preencher(TNFSe& n, const std::string& numero) {
  PreencherDpsComponente(n, numero);
  n.Prestador.Contato.Email = "prestadora@example.com";
  n.Tomador.RazaoSocial = "Tomadora & Filhos";
  // Markup typed by the user: escaped in the DPS, bracketed in the model
  // read back from the returned NFS-e.
  n.Servico.Discriminacao = "Desenvolvimento <b>urgente</b>";
}

class ProvedorNacional : public ::testing::Test {
 protected:
  void Configurar(TVersaoNFSe versao) {
    servidor.Reiniciar();
    const std::string ini = pasta.Path("servicos.ini");
    // The stand-in answers every national path at one address; the
    // built-in table gives distribution, parameters and the DANFSe hosts
    // of their own.
    const std::string url = servidor.URLNFSe("nacional");
    std::ofstream(ini) << "[PadraoNacional]\nHomRecepcionar=" << url << "\nHomConsultarDFe=" << url
                       << "\nHomConsultarParam=" << url << "\nHomObterDANFSE=" << url << "\n"
                       << "[3550308]\nNome=Sao Paulo\nUF=SP\nProvedor=PadraoNacional\nVersao=" << Versao(versao)
                       << "\n";
    auto& conf = nfse.Configuracoes();
    conf.Arquivos().SetIniServicos(ini);
    conf.Arquivos().SetPathSchemas(PastaEsquemas(versao));
    conf.Arquivos().SetPathNFSe(pasta.Path("notas"));
    conf.Arquivos().SetPathRPS(pasta.Path("rps"));
    conf.Arquivos().SetSalvar(true);
    conf.Geral().SetMontarPathSchema(false);
    conf.Geral().SetSSLLib(TSSLLib::libOpenSSL);
    conf.Geral().SetSalvar(false);
    conf.Geral().SetVersao(versao);
    conf.Geral().Emitente().CNPJ = ts::cCNPJClienteSefaz;
    conf.Certificados().SetArquivoPFX(ts::CertificadoClienteSefaz());
    conf.Certificados().SetSenha(ts::cSenhaClienteSefaz);
    conf.WebServices().SetTimeOut(60000);
    conf.WebServices().SetAmbiente(VozuDFeConversao::TVozuTipoAmbiente::taHomologacao);
    conf.WebServices().SetUF("SP");
    conf.WebServices().SetSalvar(false);
    // Times with the state's offset, whatever the machine's zone.
    conf.WebServices().TimeZoneConf().SetModoDeteccao(vero::foundation::TTimeZoneModoDeteccao::tzVKN);
    nfse.SSL().SetArquivoCA(servidor.ArquivoAC());
    nfse.FabricaProvedor = [this](TVozuNFSeX& c, TnfseProvedor, TVersaoNFSe, bool) {
      auto p = TVozuNFSeXProvider::Criar<TVozuNFSeProviderPadraoNacional>(&c);
      provedor = p.get();
      return p;
    };
    conf.Geral().SetCodigoMunicipio(3550308);
    ASSERT_NE(provedor, nullptr);
  }

  // A DPS number the stand-in has not seen in this program.
  static std::string Proximo() {
    static int numero = 100;
    return std::to_string(++numero);
  }
  // Emits one note; its access key.
  std::string Emitir(const std::string& numero = Proximo()) {
    nfse.NotasFiscais().Clear();
    Preencher(nfse.NotasFiscais().New().NFSe(), numero);
    provedor->Emite();
    return nfse.WebService().Emite.Link;
  }

  void Falha(const std::string& modo) { servidor.DefinirFalhas({{"nfse_nacional", {{"modo", modo}}}}); }

  std::vector<nlohmann::json> PedidosNacionais() const {
    std::vector<nlohmann::json> r;
    for (auto& p : servidor.Pedidos())
      if (p.value("rota", "") == "/nfse/nacional") r.push_back(p);
    return r;
  }
  std::string UltimoCaminho() const {
    const auto p = PedidosNacionais();
    return p.empty() ? std::string() : p.back().value("caminho", "");
  }

  ts::TServidorSefaz& servidor = ts::TServidorSefaz::Instancia();
  ts::TToolSandbox pasta{"vero-nfse-nacional"};
  TVozuNFSeX nfse;
  TVozuNFSeProviderPadraoNacional* provedor = nullptr;
};

// ---- emission, both layout versions ----

class ProvedorNacionalVersoes : public ProvedorNacional, public ::testing::WithParamInterface<TVersaoNFSe> {};

TEST_P(ProvedorNacionalVersoes, EmiteAssinadoValidadoEGuardaANotaComoVeio) {
  const TVersaoNFSe v = GetParam();
  Configurar(v);
  const std::string numero = Proximo();
  const std::string chave = Emitir(numero);
  TNFSeEmiteResponse& r = nfse.WebService().Emite;
  ASSERT_TRUE(r.Sucesso) << Erros(r);
  EXPECT_EQ(chave.size(), 50u) << chave;
  // "DPS", the city, 2 (a CNPJ), the CNPJ, the series in 5 and the number in 15.
  EXPECT_EQ(r.IdNota, "DPS3550308" "2" "06157250000116" "00001" "000000000000" + numero);
  EXPECT_FALSE(r.NumeroNota.empty());
  EXPECT_GT(r.Data, 0);

  // One POST to the path with the one member; the DPS inside passes the
  // version's schema and its signature verifies.
  const auto pedidos = PedidosNacionais();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0]["metodo"], "POST");
  EXPECT_EQ(pedidos[0]["caminho"], "/nfse/nacional/nfse");
  EXPECT_EQ(pedidos[0]["tipo"], "application/json");
  const auto corpo = nlohmann::json::parse(pedidos[0]["corpo"].get<std::string>());
  EXPECT_EQ(corpo.size(), 1u);
  const std::string dps = Inflar(pedidos[0]["corpo"], "dpsXmlGZipB64");
  TNotaFiscal& nota = nfse.NotasFiscais().Items(0);
  EXPECT_EQ(dps, nota.XmlRps);
  EXPECT_EQ(Julgar(dps, PastaEsquemas(v) + "DPS_v" + Versao(v) + ".xsd", "infDPS", servidor.ArquivoClientes()), "");
  EXPECT_NE(dps.find("&lt;b&gt;urgente&lt;/b&gt;"), std::string::npos);

  // The returned NFS-e is the note's, byte for byte in memory and on disk,
  // and the DPS signature inside it still verifies; only the model read
  // from it has the markup as brackets.
  EXPECT_EQ(nfse.NotasFiscais().Count(), 1);
  EXPECT_EQ(nota.XmlNfse, r.XmlRetorno());
  EXPECT_NE(nota.XmlNfse.find("<nNFSe>" + r.NumeroNota + "</nNFSe>"), std::string::npos);
  EXPECT_NE(nota.XmlNfse.find("&lt;b&gt;urgente&lt;/b&gt;"), std::string::npos);
  EXPECT_EQ(nota.NFSe().Servico.Discriminacao, "Desenvolvimento [b]urgente[/b]");
  ASSERT_FALSE(nota.NomeArqNfse.empty());
  EXPECT_EQ(r.ArquivoSalvo, nota.NomeArqNfse);
  EXPECT_EQ(ts::ReadWholeFile(nota.NomeArqNfse), nota.XmlNfse);
  EXPECT_NE(nota.NomeArqNfse.find(chave + "-nfse.xml"), std::string::npos) << nota.NomeArqNfse;
  ts::TToolSandbox dir("nfse-pn-sig");
  EXPECT_EQ(dir.Run("xmlsec1 --verify --id-attr:Id infDPS --trusted-pem '" + servidor.ArquivoClientes() + "' '" +
                    nota.NomeArqNfse + "' 2>&1")
                .exitCode,
            0);
  ASSERT_FALSE(nota.NomeArqRps.empty());
  EXPECT_EQ(ts::ReadWholeFile(nota.NomeArqRps), nota.XmlRps);
}

struct TEventoCaso {
  TtpEvento tipo;
  int cMotivo;
  std::string trecho;  // what the event element holds
};

TEST_P(ProvedorNacionalVersoes, EventosRegistradosComPedidoNoEsquemaEAssinado) {
  const TVersaoNFSe v = GetParam();
  Configurar(v);
  const std::string chave = Emitir();
  ASSERT_TRUE(nfse.WebService().Emite.Sucesso) << Erros(nfse.WebService().Emite);
  const std::string substituta = Emitir();
  ASSERT_EQ(substituta.size(), 50u);

  const std::vector<TEventoCaso> casos = {
      {TtpEvento::teConfirmacaoTomador, 0, "<e203202><xDesc>Confirmação do Tomador</xDesc></e203202>"},
      {TtpEvento::teRejeicaoTomador, 2,
       "<e203206><xDesc>Rejeição do Tomador</xDesc><infRej><cMotivo>2</cMotivo><xMotivo>Servico &amp; valor "
       "&lt;errados&gt;</xMotivo></infRej></e203206>"},
      {TtpEvento::teAnaliseParaCancelamento, 1,
       "<e101103><xDesc>Solicitacao de Analise Fiscal para Cancelamento de NFS-e</xDesc><cMotivo>1</cMotivo>"},
      {TtpEvento::teCancelamentoSubstituicao, 1,
       "<e105102><xDesc>Cancelamento de NFS-e por Substituicao</xDesc><cMotivo>01</cMotivo><xMotivo>Servico &amp; "
       "valor &lt;errados&gt;</xMotivo><chSubstituta>" +
           substituta + "</chSubstituta></e105102>"},
      {TtpEvento::teCancelamento, 1,
       "<e101101><xDesc>Cancelamento de NFS-e</xDesc><cMotivo>1</cMotivo><xMotivo>"},
  };
  TNFSeEnviarEventoResponse& r = nfse.WebService().EnviarEvento;
  for (const TEventoCaso& c : casos) {
    SCOPED_TRACE(tpEventoToStr(c.tipo));
    servidor.Reiniciar();
    TpedRegEvento& ped = r.InfEvento().pedRegEvento();
    ped = TpedRegEvento{};
    ped.chNFSe = chave;
    ped.tpAmb = 2;
    ped.verAplic = "Vero <1.0>";
    ped.dhEvento = vero::rtl::EncodeDateTime(2025, 3, 5, 9, 0, 0, 0);
    ped.tpEvento = c.tipo;
    ped.cMotivo = c.cMotivo;
    ped.xMotivo = "Servico & valor <errados>";
    ped.chSubstituta = substituta;
    provedor->EnviarEvento();
    ASSERT_TRUE(r.Sucesso) << Erros(r);

    const auto pedidos = PedidosNacionais();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0]["caminho"], "/nfse/nacional/nfse/" + chave + "/eventos");
    const std::string pedido = Inflar(pedidos[0]["corpo"], "pedidoRegistroEventoXmlGZipB64");
    EXPECT_EQ(Julgar(pedido, PastaEsquemas(v) + "pedRegEvento_v" + Versao(v) + ".xsd", "infPedReg",
                     servidor.ArquivoClientes()),
              "");
    const std::string codigo = tpEventoToStr(c.tipo).substr(1);
    EXPECT_NE(pedido.find("<infPedReg Id=\"PRE" + chave + codigo + "001\">"), std::string::npos) << pedido;
    EXPECT_NE(pedido.find("<verAplic>Vero &lt;1.0&gt;</verAplic><dhEvento>2025-03-05T09:00:00-03:00</dhEvento>"
                          "<CNPJAutor>06157250000116</CNPJAutor><chNFSe>" +
                          chave + "</chNFSe><nPedRegEvento>1</nPedRegEvento>" + c.trecho),
              std::string::npos)
        << pedido;
    EXPECT_EQ(r.IdEvento, chave + codigo + "001");
    EXPECT_EQ(r.tpEvento, c.tipo);
    EXPECT_EQ(r.nSeqEvento, 1);
    EXPECT_EQ(r.IdNota, chave);
    const bool cancela = c.tipo == TtpEvento::teCancelamento;
    EXPECT_EQ(r.SucessoCanc, cancela);
    EXPECT_EQ(r.DescSituacao, cancela ? "Nota Cancelada" : "");
    ASSERT_FALSE(r.ArquivoSalvo.empty());
    EXPECT_NE(r.ArquivoSalvo.find(r.IdEvento + "-procEveNFSe.xml"), std::string::npos);
    EXPECT_EQ(ts::ReadWholeFile(r.ArquivoSalvo), r.XmlRetorno());
    // The request as saved before signing, beside it.
    const auto pedRegEvento =
        std::filesystem::path(r.ArquivoSalvo).parent_path() / (chave + codigo + "001-pedRegEvento.xml");
    EXPECT_EQ(ts::ReadWholeFile(pedRegEvento).rfind("<pedRegEvento xmlns=\"http://www.sped.fazenda.gov.br/nfse\" versao=\"" +
                                                     Versao(v) + "\"><infPedReg Id=\"PRE",
                                                 0),
              0u);
    // The request inside the returned event is the one signed, untouched.
    ts::TToolSandbox dir("nfse-pn-sig");
    EXPECT_EQ(dir.Run("xmlsec1 --verify --id-attr:Id infPedReg --trusted-pem '" + servidor.ArquivoClientes() +
                      "' '" + r.ArquivoSalvo + "' 2>&1")
                  .exitCode,
              0);
  }
}

INSTANTIATE_TEST_SUITE_P(Versoes, ProvedorNacionalVersoes, ::testing::Values(TVersaoNFSe::ve100, TVersaoNFSe::ve101),
                         [](const auto& i) { return i.param == TVersaoNFSe::ve100 ? "v100" : "v101"; });

// ---- emission errors ----

struct TFalhaCaso {
  std::string modo;
  std::string codigo;
  std::string descricao;  // the start of its text
};

TEST_F(ProvedorNacional, FalhasDaRespostaDaEmissaoViramErros) {
  Configurar(TVersaoNFSe::ve101);
  const std::vector<TFalhaCaso> casos = {
      {"naoJson", "E9999", "Serviço temporariamente indisponível"},
      {"404", "E9999", "Not Found"},
      {"plataforma", "E9999", "Bad Request: Corpo da requisição inválido"},
      {"vazio", "X999", "Erro de Conexão: "},
      {"base64", "X999", "Erro de Conexão: Base64 inválido"},
      {"gzip", "X999", "Erro de Conexão: "},
  };
  TNFSeEmiteResponse& r = nfse.WebService().Emite;
  for (const TFalhaCaso& c : casos) {
    SCOPED_TRACE(c.modo);
    Falha(c.modo);
    Emitir();
    EXPECT_FALSE(r.Sucesso);
    ASSERT_GE(r.Erros().Count(), 1) << Erros(r);
    EXPECT_EQ(r.Erros().Items(0)->Codigo, c.codigo) << Erros(r);
    EXPECT_EQ(r.Erros().Items(0)->Descricao.rfind(c.descricao, 0), 0u) << Erros(r);
    EXPECT_EQ(nfse.NotasFiscais().Items(0).XmlNfse, "");
  }
}

TEST_F(ProvedorNacional, EmissaoSemNotaOuComDuasNaoEnvia) {
  Configurar(TVersaoNFSe::ve101);
  TNFSeEmiteResponse& r = nfse.WebService().Emite;
  nfse.NotasFiscais().Clear();
  provedor->Emite();
  ASSERT_EQ(r.Erros().Count(), 1);
  EXPECT_EQ(r.Erros().Items(0)->Codigo, "X002");
  EXPECT_EQ(r.Erros().Items(0)->Descricao, "Nenhum RPS adicionado ao componente.");

  Preencher(nfse.NotasFiscais().New().NFSe(), "30");
  Preencher(nfse.NotasFiscais().New().NFSe(), "31");
  provedor->Emite();
  ASSERT_EQ(r.Erros().Count(), 1);
  EXPECT_EQ(r.Erros().Items(0)->Codigo, "X003");
  EXPECT_EQ(r.Erros().Items(0)->Descricao,
            "Conjunto de DPS transmitidos (máximo de 1 DPS) excedido. Quantidade atual: 2");
  EXPECT_TRUE(PedidosNacionais().empty());
}

TEST_F(ProvedorNacional, RespostaDeErroDoAmbienteNaListaErros) {
  Configurar(TVersaoNFSe::ve101);
  // A DPS the stand-in has seen already: its error list comes back.
  const std::string numero = Proximo();
  Emitir(numero);
  ASSERT_TRUE(nfse.WebService().Emite.Sucesso);
  const std::string id = nfse.WebService().Emite.IdNota;
  Emitir(numero);
  TNFSeEmiteResponse& r = nfse.WebService().Emite;
  EXPECT_FALSE(r.Sucesso);
  ASSERT_EQ(r.Erros().Count(), 1) << Erros(r);
  EXPECT_EQ(r.Erros().Items(0)->Codigo, "E0014");
  EXPECT_EQ(r.Erros().Items(0)->Descricao, "DPS já utilizada");
  EXPECT_EQ(r.Erros().Items(0)->Correcao, id);
}

// ---- queries ----

TEST_F(ProvedorNacional, ConsultasPorDPSEPorChave) {
  Configurar(TVersaoNFSe::ve101);
  const std::string chave = Emitir();
  const std::string nfseEmitida = nfse.NotasFiscais().Items(0).XmlNfse;
  ASSERT_FALSE(chave.empty());

  TNFSeConsultaNFSeporRpsResponse& rps = nfse.WebService().ConsultaNFSeporRps;
  rps.NumeroRps = nfse.WebService().Emite.IdNota;
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(rps.Sucesso) << Erros(rps);
  EXPECT_EQ(rps.IdNota, chave);
  EXPECT_EQ(UltimoCaminho(), "/nfse/nacional/dps/" + rps.NumeroRps);

  // Found again by its key: the same document into the same note.
  TNFSeConsultaNFSeResponse& c = nfse.WebService().ConsultaNFSe;
  c.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorChave;
  c.InfConsultaNFSe().ChaveNFSe = chave;
  nfse.NotasFiscais().Items(0).XmlNfse.clear();
  provedor->ConsultaNFSe();
  ASSERT_TRUE(c.Sucesso) << Erros(c);
  EXPECT_EQ(UltimoCaminho(), "/nfse/nacional/nfse/" + chave);
  EXPECT_EQ(c.XmlRetorno(), nfseEmitida);
  EXPECT_EQ(nfse.NotasFiscais().Count(), 1);
  EXPECT_EQ(nfse.NotasFiscais().Items(0).XmlNfse, nfseEmitida);

  // Asked as a PDF, the reply is kept as it came and never read.
  c.InfConsultaNFSe().tpRetorno = TtpRetorno::trPDF;
  provedor->ConsultaNFSe();
  ASSERT_TRUE(c.Sucesso) << Erros(c);
  ASSERT_FALSE(c.ArquivoSalvo.empty());
  EXPECT_NE(c.ArquivoSalvo.find(chave + "-nfse.pdf"), std::string::npos);
  EXPECT_EQ(ts::ReadWholeFile(c.ArquivoSalvo), c.XmlRetorno());
  EXPECT_EQ(nfse.NotasFiscais().Items(0).XmlNfse, nfseEmitida);
}

struct TEntradaCaso {
  std::string nome;
  std::string valor;
  std::string codigo;
};

TEST_F(ProvedorNacional, ChavesVaziasOuQueMudamOCaminhoNaoSaem) {
  Configurar(TVersaoNFSe::ve101);
  const std::vector<TEntradaCaso> casos = {
      {"vazia", "", ""}, {"barra", "123/../456", ""}, {"pontos", "..", ""},
      {"interrogacao", "1?x=2", ""}, {"cerquilha", "1#2", ""}, {"porcento", "1%2F2", ""}, {"contrabarra", "1\\2", ""}};
  auto& ws = nfse.WebService();
  for (const TEntradaCaso& c : casos) {
    SCOPED_TRACE(c.nome);
    ws.ConsultaNFSeporRps.NumeroRps = c.valor;
    provedor->ConsultaNFSeporRps();
    ASSERT_EQ(ws.ConsultaNFSeporRps.Erros().Count(), 1);
    EXPECT_EQ(ws.ConsultaNFSeporRps.Erros().Items(0)->Codigo, "X126");
    EXPECT_EQ(ws.ConsultaNFSeporRps.Erros().Items(0)->Descricao, "Chave da DPS não informada.");

    ws.ConsultaNFSe.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorChave;
    ws.ConsultaNFSe.InfConsultaNFSe().ChaveNFSe = c.valor;
    provedor->ConsultaNFSe();
    ws.EnviarEvento.InfEvento().pedRegEvento().chNFSe = c.valor;
    provedor->EnviarEvento();
    ws.ConsultarEvento.ChaveNFSe = c.valor;
    provedor->ConsultarEvento();
    ws.ObterDANFSE.ChaveNFSe = c.valor;
    provedor->ObterDANFSE();
    for (TNFSeWebserviceResponse* r : std::vector<TNFSeWebserviceResponse*>{
             &ws.ConsultaNFSe, &ws.EnviarEvento, &ws.ConsultarEvento, &ws.ObterDANFSE}) {
      ASSERT_EQ(r->Erros().Count(), 1);
      EXPECT_EQ(r->Erros().Items(0)->Codigo, "X118");
      EXPECT_EQ(r->Erros().Items(0)->Descricao, "Chave da NFSe não informada.");
    }
    if (!c.valor.empty()) {
      ws.ConsultarDFe.ChaveNFSe = c.valor;
      provedor->ConsultarDFe();
      ASSERT_EQ(ws.ConsultarDFe.Erros().Count(), 1);
      EXPECT_EQ(ws.ConsultarDFe.Erros().Items(0)->Codigo, "X118");
      ws.ConsultarParam.tpParamMunic = TParamMunic::pmBeneficios;
      ws.ConsultarParam.NumeroBeneficio = c.valor;
      provedor->ConsultarParam();
      ASSERT_EQ(ws.ConsultarParam.Erros().Count(), 1);
      EXPECT_EQ(ws.ConsultarParam.Erros().Items(0)->Codigo, "X999");
      EXPECT_EQ(ws.ConsultarParam.Erros().Items(0)->Descricao, "Número do Benefício não informado.");
    }
  }
  EXPECT_TRUE(PedidosNacionais().empty());
}

// Values of the caller that XML cannot hold, or that would end the
// element, arrive as text in a request the schema and the signature accept;
// a benefit number with blanks and reserved characters goes as one path
// element.
TEST_F(ProvedorNacional, ValoresHostisDoChamadorNoEventoENoCaminho) {
  Configurar(TVersaoNFSe::ve101);
  const std::string chave = Emitir();
  ASSERT_TRUE(nfse.WebService().Emite.Sucesso) << Erros(nfse.WebService().Emite);
  servidor.Reiniciar();
  TNFSeEnviarEventoResponse& r = nfse.WebService().EnviarEvento;
  TpedRegEvento& ped = r.InfEvento().pedRegEvento();
  ped = TpedRegEvento{};
  ped.chNFSe = chave;
  ped.tpAmb = 2;
  ped.verAplic = "V'1\x02";
  ped.dhEvento = vero::rtl::EncodeDateTime(2025, 3, 5, 9, 0, 0, 0);
  ped.tpEvento = TtpEvento::teCancelamento;
  ped.cMotivo = 1;
  ped.xMotivo = "Fim ]]> e \"aspas\"\x01\x1F & <tag>";
  provedor->EnviarEvento();
  ASSERT_TRUE(r.Sucesso) << Erros(r);
  const auto pedidos = PedidosNacionais();
  ASSERT_EQ(pedidos.size(), 1u);
  const std::string pedido = Inflar(pedidos[0]["corpo"], "pedidoRegistroEventoXmlGZipB64");
  EXPECT_EQ(Julgar(pedido, PastaEsquemas(TVersaoNFSe::ve101) + "pedRegEvento_v1.01.xsd", "infPedReg",
                   servidor.ArquivoClientes()),
            "");
  // As the signer writes it back: quotes need no reference in element text.
  EXPECT_NE(pedido.find("<verAplic>V'1</verAplic>"), std::string::npos) << pedido;
  EXPECT_NE(pedido.find("<xMotivo>Fim ]]&gt; e \"aspas\" &amp; &lt;tag&gt;</xMotivo>"), std::string::npos)
      << pedido;

  TNFSeConsultarParamResponse& p = nfse.WebService().ConsultarParam;
  p.tpParamMunic = TParamMunic::pmBeneficios;
  p.CodigoMunicipio = 3550308;
  p.CodigoServico = "0101010019";
  p.Competencia = vero::rtl::EncodeDate(2025, 3, 4);
  p.NumeroBeneficio = "35 50&30=x";
  provedor->ConsultarParam();
  EXPECT_EQ(p.XmlEnvio(), "/parametrizacao/3550308/35%2050%2630%3Dx/03-04-2025/beneficio");
  EXPECT_EQ(UltimoCaminho(), "/nfse/nacional/parametrizacao/3550308/35%2050%2630%3Dx/03-04-2025/beneficio");
}

TEST_F(ProvedorNacional, ConsultaDeEventosPorTipoESequencia) {
  Configurar(TVersaoNFSe::ve101);
  const std::string chave = Emitir();
  TpedRegEvento& ped = nfse.WebService().EnviarEvento.InfEvento().pedRegEvento();
  ped.chNFSe = chave;
  ped.tpAmb = 2;
  ped.verAplic = "Vero";
  ped.dhEvento = vero::rtl::EncodeDateTime(2025, 3, 5, 9, 0, 0, 0);
  ped.tpEvento = TtpEvento::teCancelamento;
  ped.cMotivo = 1;
  ped.xMotivo = "Emitida por engano";
  provedor->EnviarEvento();
  ASSERT_TRUE(nfse.WebService().EnviarEvento.Sucesso) << Erros(nfse.WebService().EnviarEvento);
  const std::string evento = nfse.WebService().EnviarEvento.XmlRetorno();

  struct TConsulta {
    TtpEvento tipo;
    int seq;
    std::string caminho;
  };
  TNFSeConsultarEventoResponse& r = nfse.WebService().ConsultarEvento;
  for (const TConsulta& c : std::vector<TConsulta>{{TtpEvento::teCancelamento, 1, "/eventos/101101/001"},
                                                   {TtpEvento::teCancelamento, 0, "/eventos/101101"},
                                                   {TtpEvento::teNenhum, 0, "/eventos"}}) {
    SCOPED_TRACE(c.caminho);
    r.ChaveNFSe = chave;
    r.tpEvento = c.tipo;
    r.nSeqEvento = c.seq;
    provedor->ConsultarEvento();
    ASSERT_TRUE(r.Sucesso) << Erros(r);
    EXPECT_EQ(UltimoCaminho(), "/nfse/nacional/nfse/" + chave + c.caminho);
    ASSERT_EQ(r.Resumos().Count(), 1);
    EXPECT_EQ(r.Resumos().Items(0)->ChaveAcesso, chave);
    EXPECT_EQ(r.Resumos().Items(0)->TipoEvento, "e101101");
    EXPECT_EQ(r.Resumos().Items(0)->TipoDocumento, "Evento de Cancelamento de NFS-e");
    EXPECT_EQ(r.XmlRetorno(), evento);
    EXPECT_EQ(r.IdEvento, chave + "101101001");
    EXPECT_EQ(r.nSeqEvento, 1);
    EXPECT_TRUE(r.SucessoCanc);
  }
  r.tpEvento = TtpEvento::teConfirmacaoTomador;
  r.nSeqEvento = 0;
  provedor->ConsultarEvento();
  ASSERT_EQ(r.Erros().Count(), 1);
  EXPECT_EQ(r.Erros().Items(0)->Codigo, "E0842");
}

// ---- distribution ----

// The services the national system does not offer behave as in every own
// layout: the other kinds of query raise their step's error, a query by
// verification code is X001, and nothing is sent.
TEST_F(ProvedorNacional, ServicosForaDoNacionalComoNoLayoutProprio) {
  Configurar(TVersaoNFSe::ve101);
  EXPECT_NE(dynamic_cast<TVozuNFSeProviderProprio*>(provedor), nullptr);
  auto& ws = nfse.WebService();
  const struct {
    TtpConsulta tipo;
    const char* passo;
  } casos[] = {
      {TtpConsulta::tcPorNumero, "Preparar Consulta NFSe por Numero"},
      {TtpConsulta::tcPorFaixa, "Preparar Consulta NFSe por Faixa"},
      {TtpConsulta::tcPorPeriodo, "Preparar Consulta NFSe por Faixa"},
      {TtpConsulta::tcServicoPrestado, "Preparar Consulta NFSe Servico Prestado"},
      {TtpConsulta::tcServicoTomado, "Preparar Consulta NFSe Servico Tomado"},
  };
  for (const auto& c : casos) {
    ws.ConsultaNFSe.Clear();
    ws.ConsultaNFSe.InfConsultaNFSe().tpConsulta = c.tipo;
    try {
      provedor->ConsultaNFSe();
      ADD_FAILURE() << c.passo << ": no error";
    } catch (const std::exception& e) {
      EXPECT_EQ(std::string(e.what()), std::string("Serviço ") + c.passo + " não implementado para este provedor.");
    }
  }
  ws.ConsultaNFSe.Clear();
  ws.ConsultaNFSe.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorCodigoVerificacao;
  provedor->ConsultaNFSe();
  EXPECT_EQ(Erros(ws.ConsultaNFSe), "X001 Serviço não implementado pelo Provedor.\n");
  try {
    provedor->ConsultaSituacao();
    ADD_FAILURE() << "situation query: no error";
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()), "Serviço Consulta Situação não implementado para este provedor.");
  }
  EXPECT_TRUE(PedidosNacionais().empty());
}

TEST_F(ProvedorNacional, DistribuicaoPorNSUEPorChave) {
  Configurar(TVersaoNFSe::ve101);
  const std::string chave = Emitir();
  const std::string xmlNota = nfse.NotasFiscais().Items(0).XmlNfse;
  TpedRegEvento& ped = nfse.WebService().EnviarEvento.InfEvento().pedRegEvento();
  ped.chNFSe = chave;
  ped.tpAmb = 2;
  ped.verAplic = "Vero";
  ped.dhEvento = vero::rtl::EncodeDateTime(2025, 3, 5, 9, 0, 0, 0);
  ped.tpEvento = TtpEvento::teConfirmacaoTomador;
  provedor->EnviarEvento();
  ASSERT_TRUE(nfse.WebService().EnviarEvento.Sucesso) << Erros(nfse.WebService().EnviarEvento);

  // From NSU 0 with the issuer's CNPJ, into an empty list: the NFS-e
  // becomes a new note, the event a summary.
  nfse.NotasFiscais().Clear();
  TNFSeConsultarDFeResponse& r = nfse.WebService().ConsultarDFe;
  r.NSU = 0;
  r.ChaveNFSe.clear();
  r.CNPJConsulta = ts::cCNPJClienteSefaz;
  provedor->ConsultarDFe();
  ASSERT_TRUE(r.Sucesso) << Erros(r);
  EXPECT_EQ(UltimoCaminho(), "/nfse/nacional/DFe/0?cnpjConsulta=" + std::string(ts::cCNPJClienteSefaz));
  EXPECT_EQ(r.Situacao, "DOCUMENTOS_LOCALIZADOS");
  ASSERT_GE(r.Resumos().Count(), 2);
  bool viuNota = false, viuEvento = false;
  for (int i = 0; i < r.Resumos().Count(); ++i) {
    const TNFSeResumoCollectionItem& s = *r.Resumos().Items(i);
    if (s.ChaveAcesso != chave) continue;
    EXPECT_GT(s.NSU, 0);
    if (s.TipoDocumento == "NFSE") viuNota = true;
    if (s.TipoDocumento == "EVENTO") {
      viuEvento = true;
      EXPECT_EQ(s.TipoEvento, "203202");
      EXPECT_EQ(s.idEvento, chave + "203202001");
      EXPECT_EQ(s.tpEvento, TtpEvento::teConfirmacaoTomador);
      EXPECT_EQ(s.idNota, chave);
      EXPECT_EQ(s.nSeqEvento, 1);
    }
  }
  EXPECT_TRUE(viuNota && viuEvento);
  bool guardada = false;
  for (int i = 0; i < nfse.NotasFiscais().Count(); ++i) guardada |= nfse.NotasFiscais().Items(i).XmlNfse == xmlNota;
  EXPECT_TRUE(guardada);

  // By key: the note's events.
  r.ChaveNFSe = chave;
  provedor->ConsultarDFe();
  ASSERT_TRUE(r.Sucesso) << Erros(r);
  EXPECT_EQ(UltimoCaminho(), "/nfse/nacional/NFSe/" + chave + "/Eventos");
  ASSERT_EQ(r.Resumos().Count(), 1);
  EXPECT_EQ(r.IdEvento, chave + "203202001");

  // A document that would add a parameter goes encoded.
  r.ChaveNFSe.clear();
  r.CNPJConsulta = "061&x=1#";
  provedor->ConsultarDFe();
  EXPECT_EQ(UltimoCaminho(), "/nfse/nacional/DFe/0?cnpjConsulta=061%26x%3D1%23");

  // Past the last NSU: nothing found, no summary.
  r.ChaveNFSe.clear();
  r.CNPJConsulta.clear();
  r.NSU = 100000;
  provedor->ConsultarDFe();
  EXPECT_TRUE(r.Sucesso) << Erros(r);
  EXPECT_EQ(UltimoCaminho(), "/nfse/nacional/DFe/100000");
  EXPECT_EQ(r.Situacao, "NENHUM_DOCUMENTO_LOCALIZADO");
  EXPECT_EQ(r.Resumos().Count(), 0);
}

// ---- municipal parameters ----

TEST_F(ProvedorNacional, ParametrosMunicipaisPorTipo) {
  Configurar(TVersaoNFSe::ve101);
  struct TParamCaso {
    TParamMunic tipo;
    std::string caminho;
    std::vector<std::string> linhas;
  };
  const std::vector<TParamCaso> casos = {
      {TParamMunic::pmAliquota,
       "/3550308/01.01.01.001/03-04-2025/aliquota",
       {"Mensagem: Alíquota localizada", "Insidencia: Local do estabelecimento", "Alíquota: 2.5",
        "Data Inicial: 01/01/2025", "Data Final: 31/12/2025"}},
      {TParamMunic::pmConvenio,
       "/3550308/convenio",
       {"Mensagem: Convênio localizado", "Aderente ao Ambiente Nacional: 1 - Sim",
        "Aderente ao Emissor Nacional: 0 - Não", "Aderente ao MAN: 1 - Sim", "orig Cad: 2",
        "Permite Aproveitameto de Créditos: True"}},
      {TParamMunic::pmRetencoes,
       "/3550308/03-04-2025/retencoes",
       {"Mensagem: Retenções localizadas", "Habilitado: True", "Data Inicial: 01/01/2024", "Data Final: 31/12/2024",
        "Descrição: Retenção na fonte", "Data Inicial: 01/02/2025", "Data Final: 30/11/2025",
        "Código: 01.01.01.001"}},
      {TParamMunic::pmHistoricoAliquota, "/3550308/01.01.01.001/historicoaliquotas", {"Mensagem: Nenhum parâmetro localizado"}},
      {TParamMunic::pmRegimesEspeciais, "/3550308/01.01.01.001/03-04-2025/regimes_especiais",
       {"Mensagem: Nenhum parâmetro localizado"}},
      {TParamMunic::pmBeneficios, "/3550308/355030801/03-04-2025/beneficio", {"Mensagem: Nenhum parâmetro localizado"}},
  };
  TNFSeConsultarParamResponse& r = nfse.WebService().ConsultarParam;
  for (const TParamCaso& c : casos) {
    SCOPED_TRACE(c.caminho);
    r.tpParamMunic = c.tipo;
    r.CodigoMunicipio = 3550308;
    // Ten digits: the tenth is dropped.
    r.CodigoServico = "0101010019";
    r.Competencia = vero::rtl::EncodeDate(2025, 3, 4);
    r.NumeroBeneficio = "355030801";
    provedor->ConsultarParam();
    EXPECT_TRUE(r.Sucesso) << Erros(r);
    EXPECT_EQ(UltimoCaminho(), "/nfse/nacional/parametrizacao" + c.caminho);
    std::vector<std::string> linhas;
    for (int i = 0; i < r.Parametros().Count(); ++i) linhas.push_back(r.Parametros()[i]);
    EXPECT_EQ(linhas, c.linhas);
    EXPECT_GT(r.Data, 0);
  }
}

// ---- DANFSe ----

TEST_F(ProvedorNacional, DANFSeBaixadoOuX214SemArquivo) {
  Configurar(TVersaoNFSe::ve101);
  const std::string chave = Emitir();
  TNFSeObterDANFSEResponse& r = nfse.WebService().ObterDANFSE;
  r.ChaveNFSe = chave;
  provedor->ObterDANFSE();
  ASSERT_TRUE(r.Sucesso) << Erros(r);
  EXPECT_EQ(UltimoCaminho(), "/nfse/nacional/danfse/" + chave);
  ASSERT_FALSE(r.ArquivoSalvo.empty());
  EXPECT_NE(r.ArquivoSalvo.find(chave + "-nfse.pdf"), std::string::npos);
  EXPECT_EQ(ts::ReadWholeFile(r.ArquivoSalvo), r.XmlRetorno());
  ts::TToolSandbox dir("nfse-pn-pdf");
  const auto info = dir.Run("pdfinfo '" + r.ArquivoSalvo + "' 2>&1");
  EXPECT_EQ(info.exitCode, 0) << info.output;
  EXPECT_NE(info.output.find("\nPages:           1\n"), std::string::npos) << info.output;
  EXPECT_NE(dir.Run("pdftotext '" + r.ArquivoSalvo + "' -").output.find("DANFSe " + chave), std::string::npos);

  // An unknown key (the platform's 404) and a JSON reply without errors:
  // no DANFSe, no file.
  for (const std::string& modo : {std::string(), std::string("json")}) {
    SCOPED_TRACE(modo);
    Falha(modo);
    r.ChaveNFSe = modo.empty() ? std::string(50, '9') : chave;
    provedor->ObterDANFSE();
    EXPECT_FALSE(r.Sucesso);
    ASSERT_EQ(r.Erros().Count(), 1) << Erros(r);
    EXPECT_EQ(r.Erros().Items(0)->Codigo, "X214");
    EXPECT_EQ(r.Erros().Items(0)->Descricao, "Não foi retornado nenhum DANFSE, chave/ambiente pode estar errado.");
    EXPECT_EQ(r.ArquivoSalvo, "");
    int pdfs = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(pasta.Path("notas")))
      pdfs += e.path().extension() == ".pdf" ? 1 : 0;
    EXPECT_EQ(pdfs, 1);
  }
}

// ---- the client and the message lists, alone ----

TEST_F(ProvedorNacional, ClienteDeixaJSONEPDFEEmbrulhaOResto) {
  Configurar(TVersaoNFSe::ve101);
  TVozuNFSeXWebservicePadraoNacional ws(&nfse, TMetodo::tmGerar, "https://127.0.0.1/", "GET", "application/json");
  const std::string pdf = std::string("%PDF-1.4\n\x00\xff\xfe", 12) + "fim";
  EXPECT_EQ(ws.TratarXmlRetornado(pdf), pdf);
  EXPECT_EQ(ws.TratarXmlRetornado(" [1,2] "), " [1,2] ");
  EXPECT_EQ(ws.TratarXmlRetornado("{\"a\":1}"), "{\"a\":1}");
  const std::string embrulhado = ws.TratarXmlRetornado("Serviço \"fora\" do ar");
  const auto j = nlohmann::json::parse(embrulhado);
  EXPECT_EQ(j["erros"][0]["codigo"], "E9999");
  EXPECT_EQ(j["erros"][0]["descricao"], "Serviço \"fora\" do ar");
  EXPECT_EQ(j["nfseXmlGZipB64"], "");
  EXPECT_EQ(embrulhado.rfind("{\"tipoAmbiente\":\"\",\"versaoAplicativo\":\"\",\"dataHoraProcessamento\":\"\","
                             "\"idDps\":\"\",\"chaveAcesso\":\"\",\"nfseXmlGZipB64\":\"\",\"erros\":[",
                             0),
            0u);
  // A page of a megabyte: its beginning and the size left out, not the page.
  const std::string pagina = "<html>" + std::string(1 << 20, 'x') + "</html>";
  const auto grande = nlohmann::json::parse(ws.TratarXmlRetornado(pagina));
  const std::string descricao = grande["erros"][0]["descricao"];
  EXPECT_LT(descricao.size(), 600u);
  EXPECT_EQ(descricao.rfind("<html>xxx", 0), 0u) << descricao.substr(0, 100);
  EXPECT_NE(descricao.find(" bytes omitidos)"), std::string::npos) << descricao.substr(0, 100);
}

TEST_F(ProvedorNacional, ListasDeMensagensDaResposta) {
  Configurar(TVersaoNFSe::ve101);
  struct TListaCaso {
    std::string json;
    std::vector<std::string> erros, alertas;  // "codigo|descricao|correcao"
  };
  const std::vector<TListaCaso> casos = {
      {R"({"erros":[{"codigo":"E1","descricao":"d1","complemento":"c1"}]})", {"E1|d1|c1"}, {}},
      {R"({"Erros":[{"Codigo":"E2","Descricao":"d2","Complemento":"c2","descricao":"x"}]})", {"E2|d2|c2"}, {}},
      {R"({"erro":{"codigo":"E3","descricao":"d3"}})", {"E3|d3|"}, {}},
      {R"({"erros":[{"descricao":"sem codigo"}]})", {}, {}},
      {R"({"Erros":[{"Codigo":"A"}],"erros":[{"codigo":"B"}],"erro":{"codigo":"C"},)"
       R"("Alertas":[{"Codigo":"L1","Descricao":"a1"}],"alertas":{"codigo":"L2"}})",
       {"A||", "B||", "C||"},
       {"L1|a1|", "L2||"}},
  };
  for (const TListaCaso& c : casos) {
    SCOPED_TRACE(c.json);
    TNFSeConsultaNFSeporRpsResponse r;
    auto o = vero::foundation::TVozuJSONObject::Parse(c.json);
    provedor->ProcessarMensagemErrosJson(*o, r, "Erros");
    auto lista = [](TNFSeEventoCollection& l) {
      std::vector<std::string> v;
      for (int i = 0; i < l.Count(); ++i)
        v.push_back(l.Items(i)->Codigo + "|" + l.Items(i)->Descricao + "|" + l.Items(i)->Correcao);
      return v;
    };
    EXPECT_EQ(lista(r.Erros()), c.erros);
    EXPECT_EQ(lista(r.Alertas()), c.alertas);
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
