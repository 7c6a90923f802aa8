// The IPM provider in its own layouts 1.00 and 1.01 through the factory:
// against the IPM stand-in (multipart forms, notes issued and looked up,
// the DANFSe as a PDF qpdf checks) for what each request carries, and on
// the echo route for the reply forms the system may give.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "documents/nfse/providers/IPM/IPMProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"
#include "foundation/text/VozuBase64.h"

namespace vero::documents::nfse::testes {
namespace {

namespace ts = vero::testsupport;

class ProvedorIPM : public TRotaWsdlTeste {
 protected:
  void PrepararIPM(const std::string& AVersao, const std::string& ARota = "ipm/cidade",
                   const std::string& AParams = "") {
    std::filesystem::remove(servidor.Pasta() / "nfse_ipm.jsonl");
    std::filesystem::remove(servidor.Pasta() / "nfse_ipm_falhas.json");
    Preparar({.Provedor = "IPM", .Versao = AVersao,
              .LinhasCidade = AParams.empty() ? std::string() : "Params=" + AParams + "\n",
              .Endereco = "https://127.0.0.1:" + std::to_string(servidor.PortaCertificadoOpcional()) + "/nfse/" +
                          ARota});
    ipm = dynamic_cast<TVozuNFSeProviderIPM*>(provedor);
    ASSERT_NE(ipm, nullptr);
  }
  void NotaIPM(int numero = 17) {
    nfse.NotasFiscais().Clear();
    std::string ini = ts::ReadWholeFile(std::string(VERO_TESTDATA_DIR) + "/nfse-ipm-smarapd-agili/rps.ini");
    ini.replace(ini.find("Numero=17"), 9, "Numero=" + std::to_string(numero));
    ASSERT_TRUE(nfse.NotasFiscais().LoadFromIni(ini));
  }
  std::vector<nlohmann::json> PedidosIPM() const {
    return ts::LerPedidosGravados(servidor.Pasta() / "nfse_ipm.jsonl");
  }
  TNFSeEmiteResponse& Emitir() {
    TNFSeEmiteResponse& e = nfse.WebService().Emite;
    e.ModoEnvio = TmodoEnvio::meAutomatico;
    provedor->Emite();
    return e;
  }
  static std::vector<std::string> Codigos(TNFSeEventoCollection& c) {
    std::vector<std::string> r;
    for (int i = 0; i < c.Count(); ++i) r.push_back(c[i]->Codigo);
    return r;
  }

  TVozuNFSeProviderIPM* ipm = nullptr;
};

TEST_F(ProvedorIPM, FabricaEConfiguracao) {
  PrepararIPM("1.00");
  EXPECT_EQ(dynamic_cast<TVozuNFSeProviderIPM101*>(provedor), nullptr);
  const TConfigGeral& g = provedor->GetConfigGeral();
  EXPECT_EQ(g.ModoEnvio, TmodoEnvio::meUnitario);
  EXPECT_FALSE(g.ConsultarNFSeAposCancelar);
  EXPECT_TRUE(g.CancelamentoComMotivo);
  EXPECT_TRUE(g.Autenticacao.RequerLoginSenha);
  EXPECT_FALSE(g.Autenticacao.RequerCertificado);
  EXPECT_FALSE(provedor->GetConfigSchemas().Validar);
  EXPECT_FALSE(provedor->GetConfigAssinar().RpsGerarNFSe);
  PrepararIPM("1.01", "ipm/cidade", "Assinar:AssRpsGerarNfse");
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderIPM101*>(provedor), nullptr);
  EXPECT_TRUE(provedor->GetConfigAssinar().RpsGerarNFSe);
  EXPECT_FALSE(provedor->GetConfigAssinar().CancelarNFSe);
  EXPECT_FALSE(provedor->GetConfigGeral().UseCertificateHTTP);
}

// 1.00: the RPS as the file "f1" beside login and password, the flat
// answer made the note's NFS-e from the RPS sent; the queries, the
// cancellation (no series in 1.00) and the DANFSe, a PDF qpdf accepts.
TEST_F(ProvedorIPM, EmiteConsultaCancelaEBaixaODanfse) {
  PrepararIPM("1.00");
  NotaIPM(17);
  TNFSeEmiteResponse& e = Emitir();
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  auto pedidos = PedidosIPM();
  ASSERT_EQ(pedidos.size(), 1u);
  auto p = pedidos[0];
  EXPECT_EQ(p["recusa"], "");
  EXPECT_EQ(p["tipo"], "emissao");
  EXPECT_EQ(p["caminho"], "/nfse/ipm/cidade?eletron=1");
  EXPECT_EQ(p["campos"]["login"][1], "usuario");
  EXPECT_EQ(p["campos"]["senha"][1], kSenhaTeste);
  EXPECT_EQ(p["campos"]["f1"][0].get<std::string>().find(".xml") != std::string::npos, true);
  EXPECT_NE(p["tipo_conteudo"].get<std::string>().find("_Synapse_boundary"), std::string::npos);
  const std::string msg = p["mensagem"];
  EXPECT_EQ(msg.rfind("<nfse", 0), 0u) << msg.substr(0, 200);
  EXPECT_EQ(msg.find("<?xml"), std::string::npos);
  const std::string numero = e.NumeroNota;
  ASSERT_FALSE(numero.empty());
  EXPECT_EQ(e.CodigoVerificacao, "COD" + numero);
  EXPECT_EQ(e.Link, "https://ipm.example/nfse?n=" + numero + "&c=COD" + numero);
  EXPECT_EQ(vero::rtl::FormatDateTime("dd/mm/yyyy hh:nn:ss", e.Data), "01/12/2026 10:20:30");
  EXPECT_EQ(Codigos(e.Alertas()), std::vector<std::string>{"00001"});
  TNotaFiscal& nota = nfse.NotasFiscais().Items(0);
  for (const std::string& parte :
       {"<cod_verificador_autenticidade>COD" + numero + "</cod_verificador_autenticidade>",
        "<numero_nfse>" + numero + "</numero_nfse>", std::string("<data_nfse>01/12/2026</data_nfse>"),
        std::string("<hora_nfse>10:20:30</hora_nfse>")})
    EXPECT_NE(nota.XmlNfse.find(parte), std::string::npos) << parte << "\n" << nota.XmlNfse;
  EXPECT_EQ(nota.NFSe().Numero, numero);

  TNFSeConsultaNFSeporRpsResponse& r = nfse.WebService().ConsultaNFSeporRps;
  r.NumRPS = "17";
  r.Serie = "A1";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
  p = PedidosIPM().back();
  EXPECT_EQ(p["caminho"], "/nfse/ipm/cidade?formato_saida=2");
  EXPECT_NE(p["mensagem"].get<std::string>().find("<serie_rps>1</serie_rps><numero_rps>17</numero_rps>"),
            std::string::npos)
      << p["mensagem"];
  EXPECT_EQ(r.NumeroNota, numero);

  TNFSeConsultaNFSeResponse& c = nfse.WebService().ConsultaNFSe;
  c.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorCodigoVerificacao;
  c.InfConsultaNFSe().CodVerificacao = "COD" + numero;
  provedor->ConsultaNFSe();
  ASSERT_TRUE(c.Sucesso) << ErrosDaRespostaNFSe(c);
  EXPECT_EQ(c.NumeroNota, numero);
  EXPECT_EQ(c.IdNota, "4205407" + std::string(43 - numero.size(), '0') + numero);

  TNFSeCancelaNFSeResponse& k = nfse.WebService().CancelaNFSe;
  k.InfCancelamento().NumeroNFSe = numero;
  k.InfCancelamento().SerieNFSe = "1";
  k.InfCancelamento().MotCancelamento = "Erro \"na\" nota & <valor>";
  provedor->CancelaNFSe();
  ASSERT_TRUE(k.Sucesso) << ErrosDaRespostaNFSe(k);
  p = PedidosIPM().back();
  EXPECT_EQ(p["tipo"], "cancelamento");
  const std::string canc = p["mensagem"];
  EXPECT_NE(canc.find("<nfse><nf><numero>" + numero + "</numero><situacao>C</situacao>"
                      "<observacao>Erro &quot;na&quot; nota &amp; &lt;valor&gt;</observacao></nf>"),
            std::string::npos)
      << canc;
  EXPECT_EQ(k.Situacao, "2");

  TNFSeObterDANFSEResponse& d = nfse.WebService().ObterDANFSE;
  d.ChaveNFSe = c.IdNota;
  provedor->ObterDANFSE();
  ASSERT_TRUE(d.Sucesso) << ErrosDaRespostaNFSe(d);
  p = PedidosIPM().back();
  EXPECT_EQ(p["metodo"], "GET");
  EXPECT_EQ(p["caminho"], "/nfse/ipm/cidade/danfse/" + c.IdNota);
  EXPECT_TRUE(p["autorizacao"].is_null());
  ASSERT_FALSE(d.ArquivoSalvo.empty());
  ts::TToolSandbox dir("nfse-ipm-qpdf");
  EXPECT_EQ(dir.Run("qpdf --check '" + d.ArquivoSalvo + "' 2>&1").exitCode, 0);
  // An unknown key: the platform's 404.
  d.ChaveNFSe = "4205407999";
  provedor->ObterDANFSE();
  EXPECT_EQ(Codigos(d.Erros()), std::vector<std::string>{"X214"});
  d.ChaveNFSe = "";
  provedor->ObterDANFSE();
  EXPECT_EQ(Codigos(d.Erros()), std::vector<std::string>{"X118"});
  ConferirSegredosMascarados();
}

// 1.01: the file alone with the user and password in a Basic header, the
// series in the note query and in the cancellation; no query by RPS.
TEST_F(ProvedorIPM, Versao101) {
  PrepararIPM("1.01", "ipm/cidade", "ParametroExtra:nenhum");
  NotaIPM(18);
  TNFSeEmiteResponse& e = Emitir();
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  auto p = PedidosIPM().back();
  EXPECT_EQ(p["caminho"], "/nfse/ipm/cidade");
  EXPECT_EQ(p["autorizacao"], "Basic " + vero::foundation::EncodeBase64(std::string("usuario:") + kSenhaTeste));
  EXPECT_FALSE(p["campos"].contains("login"));
  EXPECT_NE(p["tipo_conteudo"].get<std::string>().find("----=_Part_3_"), std::string::npos);
  const std::string numero = e.NumeroNota;

  TNFSeConsultaNFSeResponse& c = nfse.WebService().ConsultaNFSe;
  c.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorNumero;
  c.InfConsultaNFSe().NumeroIniNFSe = numero;
  c.InfConsultaNFSe().SerieNFSe = "1";
  c.InfConsultaNFSe().CadEconomico = "77";
  provedor->ConsultaNFSe();
  ASSERT_TRUE(c.Sucesso) << ErrosDaRespostaNFSe(c);
  EXPECT_EQ(PedidosIPM().back()["mensagem"],
            "<nfse><pesquisa><numero>" + numero + "</numero><serie_nfse>1</serie_nfse><cadastro>77</cadastro>"
            "</pesquisa></nfse>");

  TNFSeCancelaNFSeResponse& k = nfse.WebService().CancelaNFSe;
  k.InfCancelamento().NumeroNFSe = numero;
  k.InfCancelamento().SerieNFSe = "1";
  k.InfCancelamento().MotCancelamento = "Erro";
  provedor->CancelaNFSe();
  ASSERT_TRUE(k.Sucesso) << ErrosDaRespostaNFSe(k);
  EXPECT_NE(PedidosIPM().back()["mensagem"].get<std::string>().find("<serie_nfse>1</serie_nfse><situacao>C"),
            std::string::npos);

  TNFSeConsultaNFSeporRpsResponse& r = nfse.WebService().ConsultaNFSeporRps;
  r.NumRPS = "18";
  r.Serie = "1";
  provedor->ConsultaNFSeporRps();
  ASSERT_EQ(r.Erros().Count(), 1);
  EXPECT_NE(r.Erros()[0]->Descricao.find("Consultar NFSe Por RPS"), std::string::npos) << r.Erros()[0]->Descricao;
}

// Refused before sending, each check alone and in order.
TEST_F(ProvedorIPM, Recusas) {
  PrepararIPM("1.00");
  const struct {
    const char *numero, *serie, *motivo, *codigo;
  } cancelamentos[] = {{"", "1", "m", "X108"}, {"5", "", "m", "X112"}, {"5", "1", "", "X110"}};
  for (const auto& c : cancelamentos) {
    TNFSeCancelaNFSeResponse& k = nfse.WebService().CancelaNFSe;
    k.InfCancelamento().NumeroNFSe = c.numero;
    k.InfCancelamento().SerieNFSe = c.serie;
    k.InfCancelamento().MotCancelamento = c.motivo;
    provedor->CancelaNFSe();
    EXPECT_EQ(Codigos(k.Erros()), std::vector<std::string>{c.codigo});
  }
  TNFSeConsultaNFSeporRpsResponse& r = nfse.WebService().ConsultaNFSeporRps;
  r.NumRPS = "3";
  provedor->ConsultaNFSeporRps();
  EXPECT_EQ(Codigos(r.Erros()), std::vector<std::string>{"X103"});
  TNFSeConsultaNFSeResponse& c = nfse.WebService().ConsultaNFSe;
  c.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorNumero;
  c.InfConsultaNFSe().NumeroIniNFSe = "3";
  c.InfConsultaNFSe().SerieNFSe = "1";
  provedor->ConsultaNFSe();
  EXPECT_EQ(Codigos(c.Erros()), std::vector<std::string>{"X121"});
  EXPECT_TRUE(PedidosIPM().empty());
  // The 1.00 form needs the password: refused before anything is sent.
  nfse.Configuracoes().Geral().Emitente().WSSenha = "";
  NotaIPM();
  TNFSeEmiteResponse& e = Emitir();
  ASSERT_EQ(e.Erros().Count(), 1);
  EXPECT_EQ(e.Erros()[0]->Codigo, "X999");
  EXPECT_NE(e.Erros()[0]->Descricao.find("Configuracoes.Geral.Emitente.WSSenha seja informada"), std::string::npos)
      << e.Erros()[0]->Descricao;
  EXPECT_TRUE(PedidosIPM().empty());
}

// The reply forms: a JSON "retorno", XML cut by its HTML copy, bare text,
// an "XSD Error" message, a five-digit code and its text.
TEST_F(ProvedorIPM, FormasDaResposta) {
  PrepararIPM("1.00", "eco-ipm");
  const struct {
    const char* nome;
    std::string corpo;
    std::vector<std::string> erros, alertas;
    const char* descricao;
  } casos[] = {
      {"json", "{\"retorno\":{\"code\":\"12\",\"msg\":\"Usuario & senha\"}}", {"00012"}, {}, "Usuario & senha"},
      {"html tail",
       "<retorno><mensagem><codigo>00001 - Sucesso</codigo></mensagem><numero_nfse>9</numero_nfse>"
       "<codigo_html><html><body><p>x</body></html></codigo_html></retorno>",
       {}, {"00001"}, nullptr},
      {"bare text", "Servico em manutencao", {"999"}, {}, "Servico em manutencao"},
      {"xsd", "<retorno><mensagem><codigo>XSD Error 00123 Elemento invalido</codigo></mensagem></retorno>",
       {"00123"}, {}, "Elemento invalido"},
      {"code and text", "<retorno><mensagem><codigo>00045 - Aliquota invalida</codigo></mensagem></retorno>",
       {"00045"}, {}, "Aliquota invalida"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    servidor.DefinirRespostaNFSe(200, c.corpo, "text/plain");
    TNFSeConsultaLoteRpsResponse& l = nfse.WebService().ConsultaLoteRps;
    l.Protocolo = "P1";
    provedor->ConsultaLoteRps();
    EXPECT_EQ(Codigos(l.Erros()), c.erros) << ErrosDaRespostaNFSe(l);
    EXPECT_EQ(Codigos(l.Alertas()), c.alertas);
    EXPECT_EQ(l.Sucesso, c.erros.empty());
    if (c.descricao != nullptr && l.Erros().Count() > 0) { EXPECT_EQ(l.Erros()[0]->Descricao, c.descricao); }
  }
}

// A flat reply for a list of two notes touches neither: the first note
// stands in only for a list of one.
TEST_F(ProvedorIPM, RespostaPlanaSemNotaDaListaDeVarias) {
  PrepararIPM("1.00", "eco-ipm");
  NotaIPM(17);
  ASSERT_TRUE(nfse.NotasFiscais().LoadFromIni(
      ts::ReadWholeFile(std::string(VERO_TESTDATA_DIR) + "/nfse-ipm-smarapd-agili/rps.ini")));
  for (int i = 0; i < 2; ++i) nfse.NotasFiscais().Items(i).XmlRps = "<nfse><nf><valor>1</valor></nf></nfse>";
  servidor.DefinirRespostaNFSe(200, "<retorno><numero_nfse>55</numero_nfse><mensagem><codigo>00001 - Ok</codigo>"
                                    "</mensagem></retorno>", "text/xml");
  TNFSeConsultaLoteRpsResponse& l = nfse.WebService().ConsultaLoteRps;
  l.Protocolo = "P1";
  provedor->ConsultaLoteRps();
  ASSERT_TRUE(l.Sucesso) << ErrosDaRespostaNFSe(l);
  EXPECT_EQ(l.NumeroNota, "55");
  for (int i = 0; i < 2; ++i) EXPECT_EQ(nfse.NotasFiscais().Items(i).XmlNfse, "");
  NotaIPM(17);
  nfse.NotasFiscais().Items(0).XmlRps = "<nfse><nf><valor>1</valor></nf></nfse>";
  l.Protocolo = "P1";
  provedor->ConsultaLoteRps();
  EXPECT_NE(nfse.NotasFiscais().Items(0).XmlNfse.find("<numero_nfse>55</numero_nfse>"), std::string::npos)
      << nfse.NotasFiscais().Items(0).XmlNfse << ErrosDaRespostaNFSe(l);
}

// The discount and other withholdings stay off the IPM notes, in both
// layouts; the general default shows them.
TEST_F(ProvedorIPM, DescontoEOutrasRetencoesNaoAparecem) {
  EXPECT_TRUE(TConfigGeral{}.MostrarDescontoOutrasRetencoes);
  for (const char* versao : {"1.00", "1.01"}) {
    SCOPED_TRACE(versao);
    PrepararIPM(versao);
    EXPECT_FALSE(provedor->GetConfigGeral().MostrarDescontoOutrasRetencoes);
  }
}

// With the city's "Assinar" switches the RPS and the cancellation go
// signed, each verified by xmlsec1 as the stand-in received it; the
// cancellation request ("SolicitarCancelamento") likewise. Both layouts.
TEST_F(ProvedorIPM, PedidosAssinadosConferidosPeloXmlsec1) {
  const struct {
    const char *versao, *params, *raiz;
  } casos[] = {
      {"1.00", "Assinar:AssRpsGerarNfse,AssCancelarNfse", "<nfse Id=\"nota\"><nf>"},
      {"1.01", "Assinar:AssRpsGerarNfse,AssCancelarNfse", "<nfse Id=\"nota\"><nf>"},
      {"1.01", "Assinar:AssRpsGerarNfse,AssCancelarNfse|SolicitarCancelamento:1", "<solicitacao_cancelamento>"},
  };
  int rps = 40;
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.versao) + " " + c.params);
    PrepararIPM(c.versao, "ipm/cidade", c.params);
    ASSERT_TRUE(provedor->GetConfigAssinar().RpsGerarNFSe && provedor->GetConfigAssinar().CancelarNFSe);
    NotaIPM(++rps);
    TNFSeEmiteResponse& e = Emitir();
    ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
    TNFSeCancelaNFSeResponse& k = nfse.WebService().CancelaNFSe;
    k.InfCancelamento().NumeroNFSe = e.NumeroNota;
    k.InfCancelamento().SerieNFSe = "1";
    k.InfCancelamento().MotCancelamento = "Erro";
    provedor->CancelaNFSe();
    const auto pedidos = PedidosIPM();
    ASSERT_GE(pedidos.size(), 2u);
    const std::string envio = pedidos[pedidos.size() - 2]["mensagem"];
    const std::string cancela = pedidos.back()["mensagem"];
    EXPECT_NE(cancela.find(c.raiz), std::string::npos) << cancela;
    for (const std::string& doc : {envio, cancela}) {
      ASSERT_NE(doc.find("<Signature"), std::string::npos) << doc;
      ts::TToolSandbox dir("nfse-ipm-assinado");
      dir.Write("doc.xml", doc);
      const auto r = dir.Run("xmlsec1 --verify --id-attr:Id nfse --trusted-pem '" + servidor.ArquivoClientes() +
                             "' doc.xml 2>&1");
      EXPECT_EQ(r.exitCode, 0) << r.output << "\n" << doc;
    }
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
