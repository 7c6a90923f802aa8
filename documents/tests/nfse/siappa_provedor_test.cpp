// The Siappa provider through the factory: against the stand-in's "siappa"
// row (the procedures' own description: "<procedure>.Execute" of
// "issqnwebev3v2", no action) for what travels, and on the echo route for
// the answers the service may give.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/nfse/providers/Siappa/SiappaProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse::testes {
namespace {

// An answer of the service: the response element in its namespace.
std::string RespostaSiappa(const std::string& AProcedimento, const std::string& AConteudo) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><SOAP-ENV:Envelope "
         "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>\n  <" +
         AProcedimento + ".ExecuteResponse xmlns=\"issqnwebev3v2\">\n    " + AConteudo + "\n  </" + AProcedimento +
         ".ExecuteResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

std::vector<std::string> Codigos(TNFSeWebserviceResponse& r) {
  std::vector<std::string> c;
  for (int i = 0; i < r.Erros().Count(); ++i) c.push_back(r.Erros()[i]->Codigo);
  return c;
}

class ProvedorSiappa : public TRotaWsdlTeste {
 protected:
  void PrepararRota(bool AHomologacao = false) {
    Preparar({.Provedor = "Siappa", .Rota = "siappa", .SemCertificado = true}, AHomologacao);
    Fixar();
  }
  void PrepararEco() {
    Preparar({.Provedor = "Siappa",
              .Endereco = "https://127.0.0.1:" + std::to_string(servidor.PortaCertificadoOpcional()) +
                          "/nfse/eco-siappa"});
    Fixar();
  }
  void Fixar() {
    nfse.Relogio = [] { return vero::rtl::EncodeDate(2026, 7, 14) + vero::rtl::EncodeTime(16, 45, 0, 0); };
    nfse.Configuracoes().Geral().Emitente().WSUser = "0042";
  }
  // Every leaf of the last request's Execute element, "name=text", in order.
  std::vector<std::string> Campos() {
    const std::string corpo = Pedidos().back()["corpo"];
    TVozuXmlDocument doc;
    doc.LoadFromXml(corpo);
    std::vector<std::string> r;
    const TVozuXmlNode* body = doc.Root()->ChildNodes().FindLocal("Body");
    if (body == nullptr || body->ChildNodes().Count() == 0) return r;
    const TVozuXmlNode* execute = body->ChildNodes()[0];
    r.push_back(execute->LocalName() + " " + execute->NamespaceURI());
    // Text nodes are children too; an element holding no other is a leaf.
    const auto folha = [](const TVozuXmlNode* no) {
      for (int i = 0; i < no->ChildNodes().Count(); ++i)
        if (no->ChildNodes()[i]->Name() != "text") return false;
      return true;
    };
    std::function<void(const TVozuXmlNode*)> folhas = [&](const TVozuXmlNode* no) {
      for (int i = 0; i < no->ChildNodes().Count(); ++i) {
        const TVozuXmlNode* f = no->ChildNodes()[i];
        if (f->Name() == "text") continue;
        if (folha(f)) r.push_back(f->LocalName() + "=" + f->Content());
        else folhas(f);
      }
    };
    folhas(execute);
    return r;
  }
  TNFSeGerarTokenResponse& Token() {
    provedor->GerarToken();
    return nfse.WebService().GerarToken;
  }
  TNFSeConsultaNFSeResponse& Consultar(vero::rtl::TDateTime AData, const std::string& ANumero = "3021") {
    TNFSeConsultaNFSeResponse& c = nfse.WebService().ConsultaNFSe;
    c.Clear();
    c.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorNumero;
    c.InfConsultaNFSe().DataInicial = AData;
    c.InfConsultaNFSe().NumeroIniNFSe = ANumero;
    c.InfConsultaNFSe().CodServ = "0107";
    c.InfConsultaNFSe().CodVerificacao = "VAL77Q";
    provedor->ConsultaNFSe();
    return c;
  }
  TNFSeCancelaNFSeResponse& Cancelar(vero::rtl::TDateTime AEmissao) {
    TNFSeCancelaNFSeResponse& c = nfse.WebService().CancelaNFSe;
    c.Clear();
    c.InfCancelamento().DataEmissaoNFSe = AEmissao;
    c.InfCancelamento().NumeroNFSe = "3021";
    c.InfCancelamento().CodServ = "0107";
    c.InfCancelamento().CodVerificacao = "VAL77Q";
    c.InfCancelamento().MotCancelamento = "nao enviado";
    provedor->CancelaNFSe();
    return c;
  }
};

TEST_F(ProvedorSiappa, FabricaEConfiguracao) {
  PrepararRota();
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderSiappa*>(provedor), nullptr);
  const TConfigGeral& g = provedor->GetConfigGeral();
  EXPECT_EQ(g.ModoEnvio, TmodoEnvio::meLoteSincrono);
  EXPECT_TRUE(g.Autenticacao.RequerLoginSenha && g.Autenticacao.RequerChaveAutorizacao);
  const auto& s = g.ServicosDisponibilizados;
  EXPECT_TRUE(s.EnviarLoteAssincrono && s.ConsultarNfse && s.CancelarNfse && s.GerarToken);
  EXPECT_FALSE(s.EnviarLoteSincrono || s.EnviarUnitario || s.ConsultarRps || s.SubstituirNfse);
  EXPECT_TRUE(g.Particularidades.PermiteTagOutrasInformacoes);
  EXPECT_FALSE(provedor->GetConfigSchemas().Validar);
}

// The token: the four elements straight in the Execute element (the CNPJ
// as digits, the password as text), the option of the environment; the
// answer's token and expiry in the component's token response.
TEST_F(ProvedorSiappa, TokenPorAmbiente) {
  for (const bool homologacao : {false, true}) {
    SCOPED_TRACE(homologacao);
    PrepararRota(homologacao);
    TNFSeGerarTokenResponse& t = Token();
    ASSERT_TRUE(t.Sucesso) << ErrosDaRespostaNFSe(t);
    EXPECT_EQ(Pedidos().back()["recusa"], "");
    // No action: none or an empty one.
    const auto acao = Pedidos().back()["soapaction"];
    EXPECT_EQ(acao, "\"\"") << acao;
    EXPECT_EQ(Campos(), (std::vector<std::string>{"ws_gera_token.Execute issqnwebev3v2", "Ws_000_in_prest_insc_seq=0042",
                                                  "Ws_000_in_prest_cnpj=11222333000181",
                                                  std::string("Ws_000_in_prest_ws_senha=") + kSenhaTeste,
                                                  std::string("Ws_000_in_opc_execucao=") + (homologacao ? "T" : "D")}));
    EXPECT_EQ(t.Token, "TK-9f3a&77");
    EXPECT_DOUBLE_EQ(t.DataExpiracao, vero::rtl::EncodeDate(2026, 3, 10) + vero::rtl::EncodeTime(18, 30, 0, 0));
  }
  ConferirSegredosMascarados();
}

// The batch: the writer's record as the Execute element's content; the
// answer's note fields in the response, no note loaded.
TEST_F(ProvedorSiappa, EmissaoSincrona) {
  PrepararRota();
  Notas({"17"});
  nfse.NotasFiscais().Items(0).NFSe().Servico.Discriminacao = "linha 1\r\nlinha 2";
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  e.Lote = "5";
  e.ModoEnvio = TmodoEnvio::meAutomatico;
  provedor->Emite();
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  auto p = Pedidos().back();
  EXPECT_EQ(p["operacao"], "ws_gera_nfse_token.Execute");
  EXPECT_EQ(p["recusa"], "");
  EXPECT_EQ(e.XmlEnvio().rfind("<Sdt_ws_001_in_gera_nfse_token", 0), 0u) << e.XmlEnvio().substr(0, 200);
  // No line break left; nothing after the record.
  EXPECT_EQ(e.XmlEnvio().find_first_of("\r\n"), std::string::npos) << e.XmlEnvio();
  EXPECT_TRUE(e.XmlEnvio().ends_with("</Sdt_ws_001_in_gera_nfse_token>")) << e.XmlEnvio();
  EXPECT_EQ(e.NumeroNota, "3021");
  EXPECT_DOUBLE_EQ(e.Data, vero::rtl::EncodeDate(2026, 3, 9) + vero::rtl::EncodeTime(14, 25, 30, 0));
  EXPECT_EQ(e.CodigoVerificacao, "VAL77Q");
  EXPECT_EQ(e.Link, "https://siappa.cidade.example/nfse?n=3021&v=VAL77Q");
  EXPECT_EQ(nfse.NotasFiscais().Items(0).XmlNfse, "");
  ConferirSegredosMascarados();
}

// The query by number: its elements in order (year and month of the start
// date, the token as text), the note it returns loaded.
TEST_F(ProvedorSiappa, ConsultaPorNumero) {
  PrepararRota(true);
  TNFSeConsultaNFSeResponse& c = Consultar(vero::rtl::EncodeDate(2024, 3, 5));
  ASSERT_TRUE(c.Sucesso) << ErrosDaRespostaNFSe(c);
  EXPECT_EQ(Campos(),
            (std::vector<std::string>{"ws_consulta_nfse_token.Execute issqnwebev3v2", "ws_003_in_prest_insc_seq=0042",
                                      "ws_003_in_prest_cnpj=11222333000181",
                                      std::string("ws_003_in_prest_ws_senha=") + kSenhaTeste,
                                      std::string("ws_003_in_prest_ws_token=") + kChaveAutorizTeste,
                                      "ws_003_in_nfse_ano=2024", "ws_003_in_nfse_mes=03", "ws_003_in_nfse_numero=3021",
                                      "ws_003_in_nfse_cod_especie=10", "ws_003_in_nfse_cod_atividade=0107",
                                      "ws_003_in_nfse_cod_validacao=VAL77Q", "ws_003_in_nfse_opcao_envio_e_mail=N",
                                      "ws_003_in_opcao_execucao=T"}));
  EXPECT_EQ(c.NumeroNota, "3021");
  EXPECT_EQ(c.Link, "https://siappa.cidade.example/nfse?n=3021&v=VAL77Q");
  ASSERT_EQ(nfse.NotasFiscais().Count(), 1);
  const TNFSe& n = nfse.NotasFiscais().Items(0).NFSe();
  EXPECT_EQ(n.Numero, "3021");
  EXPECT_EQ(n.CodigoVerificacao, "VAL77Q");
  EXPECT_EQ(n.SituacaoNfse, TStatusNFSe::snNormal);
  ConferirSegredosMascarados();
}

// The cancellation: its elements (no reason), and an accepted one dated
// today by the component's clock, at midnight.
TEST_F(ProvedorSiappa, CancelamentoDataDeHoje) {
  PrepararRota();
  TNFSeCancelaNFSeResponse& c = Cancelar(vero::rtl::EncodeDate(2025, 11, 20));
  ASSERT_TRUE(c.Sucesso) << ErrosDaRespostaNFSe(c);
  const std::vector<std::string> campos = Campos();
  ASSERT_EQ(campos.size(), 12u);
  EXPECT_EQ(campos[0], "ws_cancela_nfse_token.Execute issqnwebev3v2");
  EXPECT_EQ(campos[5], "ws_002_in_nfse_ano=2025");
  EXPECT_EQ(campos[6], "ws_002_in_nfse_mes=11");
  EXPECT_EQ(campos[11], "ws_002_in_opcao_execucao=D");
  EXPECT_EQ(Pedidos().back()["corpo"].get<std::string>().find("nao enviado"), std::string::npos);
  EXPECT_EQ(c.RetCancelamento().MSgCanc, "NFS-e cancelada");
  EXPECT_DOUBLE_EQ(c.RetCancelamento().DataHora, vero::rtl::EncodeDate(2026, 7, 14));
}

// The line breaks of a text as "&#10;" whatever the caller asks, an
// escape doubled by the writer undone, a blank text as it is.
struct TSiappaExposto : TVozuNFSeProviderSiappa {
  using TVozuNFSeProviderSiappa::TVozuNFSeProviderSiappa;
  using TVozuNFSeProviderSiappa::TratarQuebraDeLinha;
};
TEST(SiappaQuebras, TextoComQuebrasEEscapes) {
  TVozuNFSeX nfse;
  auto p = TVozuNFSeXProvider::Criar<TSiappaExposto>(&nfse);
  const struct {
    const char* texto;
    const char* esperado;
  } casos[] = {
      {"a\r\nb", "a&#10;b"},
      {"a\rb\nc", "a&#10;b&#10;c"},
      {"x&amp;amp;y", "x&amp;y"},
      {"x&amp;#10;y", "x&#10;y"},
      {" \r\n ", " \r\n "},
      {"sem quebra", "sem quebra"},
  };
  for (const auto& k : casos) EXPECT_EQ(p->TratarQuebraDeLinha(k.texto, ";"), k.esperado) << k.texto;
}

// What is refused before anything is sent, in order.
TEST_F(ProvedorSiappa, RecusasAntesDoEnvio) {
  PrepararEco();
  auto& em = nfse.Configuracoes().Geral().Emitente();
  TNFSeConsultaNFSeResponse& c = nfse.WebService().ConsultaNFSe;
  const struct {
    std::function<void(TInfConsultaNFSe&)> tirar;
    const char* codigo;
  } consultas[] = {
      {[](TInfConsultaNFSe& i) { i.DataInicial = 0; }, "X115"},
      {[](TInfConsultaNFSe& i) { i.NumeroIniNFSe.clear(); }, "X108"},
      {[](TInfConsultaNFSe& i) { i.CodServ.clear(); }, "X123"},
      {[](TInfConsultaNFSe& i) { i.CodVerificacao.clear(); }, "X117"},
      {[&](TInfConsultaNFSe&) { em.WSUser.clear(); }, "X119"},
      {[&](TInfConsultaNFSe&) { em.WSSenha.clear(); }, "X120"},
  };
  for (const auto& k : consultas) {
    SCOPED_TRACE(k.codigo);
    em.WSUser = "0042";
    em.WSSenha = "s";
    c.Clear();
    c.InfConsultaNFSe() = TInfConsultaNFSe{};
    c.InfConsultaNFSe().DataInicial = vero::rtl::EncodeDate(2024, 3, 5);
    c.InfConsultaNFSe().NumeroIniNFSe = "1";
    c.InfConsultaNFSe().CodServ = "0107";
    c.InfConsultaNFSe().CodVerificacao = "V";
    k.tirar(c.InfConsultaNFSe());
    provedor->ConsultaNFSe();
    EXPECT_EQ(Codigos(c), std::vector<std::string>{k.codigo});
  }
  TNFSeCancelaNFSeResponse& x = nfse.WebService().CancelaNFSe;
  const struct {
    std::function<void(TInfCancelamento&)> tirar;
    const char* codigo;
  } cancelamentos[] = {
      {[](TInfCancelamento& i) { i.DataEmissaoNFSe = 0; }, "X122"},
      {[](TInfCancelamento& i) { i.NumeroNFSe.clear(); }, "X108"},
      {[](TInfCancelamento& i) { i.CodServ.clear(); }, "X123"},
      {[](TInfCancelamento& i) { i.CodVerificacao.clear(); }, "X117"},
      {[&](TInfCancelamento&) { em.WSUser.clear(); }, "X119"},
      {[&](TInfCancelamento&) { em.WSSenha.clear(); }, "X120"},
  };
  for (const auto& k : cancelamentos) {
    SCOPED_TRACE(k.codigo);
    em.WSUser = "0042";
    em.WSSenha = "s";
    x.Clear();
    x.InfCancelamento() = TInfCancelamento{};
    x.InfCancelamento().DataEmissaoNFSe = vero::rtl::EncodeDate(2024, 3, 5);
    x.InfCancelamento().NumeroNFSe = "1";
    x.InfCancelamento().CodServ = "0107";
    x.InfCancelamento().CodVerificacao = "V";
    k.tirar(x.InfCancelamento());
    provedor->CancelaNFSe();
    EXPECT_EQ(Codigos(x), std::vector<std::string>{k.codigo});
  }
  for (auto [tirar, codigo] : {std::pair{&TEmitenteConfNFSe::WSUser, "X119"}, {&TEmitenteConfNFSe::WSSenha, "X120"}}) {
    em.WSUser = "0042";
    em.WSSenha = "s";
    (em.*tirar).clear();
    EXPECT_EQ(Codigos(Token()), std::vector<std::string>{codigo});
  }
  EXPECT_TRUE(servidor.Pedidos().empty());
}

// The token answers: a token without a status is no refusal; neither is
// one, with the code and message of its prefix.
TEST_F(ProvedorSiappa, RespostasDoToken) {
  PrepararEco();
  const struct {
    const char* nome;
    std::string conteudo;
    std::vector<std::string> erros;
    const char* token;
  } casos[] = {
      {"token sem status", "<Ws_000_out_token>ABC</Ws_000_out_token>"
                           "<Ws_000_out_data_expiracao>01/02/2026 08:15</Ws_000_out_data_expiracao>",
       {}, "ABC"},
      {"sem token nem status", "<Ws_000_out_codigo_retorno>17</Ws_000_out_codigo_retorno>"
                               "<Ws_000_out_msg_retorno>Senha &amp; usuario invalidos</Ws_000_out_msg_retorno>",
       {"17"}, ""},
      {"status N", "<Ws_000_out_status_retorno>N</Ws_000_out_status_retorno><Ws_000_out_token>X</Ws_000_out_token>"
                   "<Ws_000_out_codigo_retorno>3</Ws_000_out_codigo_retorno>",
       {"3"}, "X"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nome);
    servidor.DefinirRespostaNFSe(200, RespostaSiappa("ws_gera_token", k.conteudo));
    TNFSeGerarTokenResponse& t = Token();
    EXPECT_EQ(Codigos(t), k.erros) << ErrosDaRespostaNFSe(t);
    EXPECT_EQ(t.Sucesso, k.erros.empty());
    EXPECT_EQ(t.Token, k.token);
  }
  EXPECT_EQ(nfse.WebService().GerarToken.Erros().Count(), 1);
  servidor.DefinirRespostaNFSe(200, RespostaSiappa("ws_gera_token", "<Ws_000_out_codigo_retorno>17</Ws_000_out_codigo_retorno>"
                                                                    "<Ws_000_out_msg_retorno>Senha &amp; usuario</Ws_000_out_msg_retorno>"));
  TNFSeGerarTokenResponse& t = Token();
  ASSERT_EQ(t.Erros().Count(), 1);
  EXPECT_EQ(t.Erros()[0]->Descricao, "Senha & usuario");
  EXPECT_DOUBLE_EQ(Token().DataExpiracao, 0);
}

// The query answers: two notes, the second's values in the response; a
// test note cancelled keeps what it had; no result element.
TEST_F(ProvedorSiappa, RespostasDaConsulta) {
  PrepararEco();
  const std::string duas =
      "<Sdt_ws_003_out_cons_nfse_token><ws_003_out_status_retorno>S</ws_003_out_status_retorno>"
      "<ws_003_out_nfse_numero>11</ws_003_out_nfse_numero><ws_003_out_nfse_cod_validacao>C11</ws_003_out_nfse_cod_validacao>"
      "<ws_003_out_msg_retorno>A nfs-e de teste está cancelada</ws_003_out_msg_retorno>"
      "</Sdt_ws_003_out_cons_nfse_token>"
      "<Sdt_ws_003_out_cons_nfse_token><ws_003_out_status_retorno>S</ws_003_out_status_retorno>"
      "<ws_003_out_nfse_numero>12</ws_003_out_nfse_numero>"
      "<ws_003_out_nfse_data_hora>02/01/2026 07:08:09</ws_003_out_nfse_data_hora>"
      "<ws_003_out_nfse_url_emissao>https://s.example/n?a=12&amp;amp;b=1</ws_003_out_nfse_url_emissao>"
      "</Sdt_ws_003_out_cons_nfse_token>";
  Notas({"1"});
  TNFSe& antiga = nfse.NotasFiscais().Items(0).NFSe();
  antiga.Numero = "11";
  antiga.CodigoVerificacao = "JA-TINHA";
  servidor.DefinirRespostaNFSe(200, RespostaSiappa("ws_consulta_nfse_token", duas));
  TNFSeConsultaNFSeResponse& c = Consultar(vero::rtl::EncodeDate(2026, 1, 2));
  ASSERT_TRUE(c.Sucesso) << ErrosDaRespostaNFSe(c);
  ASSERT_EQ(nfse.NotasFiscais().Count(), 2);
  const TNFSe& onze = nfse.NotasFiscais().Items(0).NFSe();
  EXPECT_EQ(onze.CodigoVerificacao, "JA-TINHA");
  EXPECT_EQ(onze.SituacaoNfse, TStatusNFSe::snCancelado);
  EXPECT_EQ(onze.StatusRps, TStatusRPS::srCancelado);
  const TNFSe& doze = nfse.NotasFiscais().Items(1).NFSe();
  EXPECT_EQ(doze.Numero, "12");
  EXPECT_EQ(doze.SituacaoNfse, TStatusNFSe::snNormal);
  EXPECT_EQ(doze.Link, "https://s.example/n?a=12&b=1");
  EXPECT_EQ(c.NumeroNota, "12");
  EXPECT_EQ(c.Link, "https://s.example/n?a=12&b=1");
  EXPECT_DOUBLE_EQ(c.Data, vero::rtl::EncodeDate(2026, 1, 2) + vero::rtl::EncodeTime(7, 8, 9, 0));

  const struct {
    const char* nome;
    std::string conteudo;
    std::vector<std::string> erros;
    const char* texto;
  } casos[] = {
      {"recusada", "<Sdt_ws_003_out_cons_nfse_token><ws_003_out_status_retorno>N</ws_003_out_status_retorno>"
                   "<ws_003_out_codigo_retorno>44</ws_003_out_codigo_retorno><ws_003_out_msg_retorno>Nao achada"
                   "</ws_003_out_msg_retorno></Sdt_ws_003_out_cons_nfse_token>",
       {"44"}, "Nao achada"},
      {"sem resultado", "<outra/>", {"X999"}, "Erro de Conexão: Webservice não retornou informações"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nome);
    servidor.DefinirRespostaNFSe(200, RespostaSiappa("ws_consulta_nfse_token", k.conteudo));
    TNFSeConsultaNFSeResponse& r = Consultar(vero::rtl::EncodeDate(2026, 1, 2));
    ASSERT_EQ(Codigos(r), k.erros) << ErrosDaRespostaNFSe(r);
    EXPECT_EQ(r.Erros()[0]->Descricao, k.texto);
  }
}

// The cancellation answers: a refusal leaves the date at 0.
TEST_F(ProvedorSiappa, RespostasDoCancelamento) {
  PrepararEco();
  servidor.DefinirRespostaNFSe(
      200, RespostaSiappa("ws_cancela_nfse_token",
                          "<Sdt_ws_002_out_canc_nfse_token><ws_002_out_status_retorno>N</ws_002_out_status_retorno>"
                          "<ws_002_out_codigo_retorno>9</ws_002_out_codigo_retorno><ws_002_out_msg_retorno>Prazo"
                          "</ws_002_out_msg_retorno></Sdt_ws_002_out_canc_nfse_token>"));
  TNFSeCancelaNFSeResponse& c = Cancelar(vero::rtl::EncodeDate(2025, 11, 20));
  EXPECT_EQ(Codigos(c), std::vector<std::string>{"9"});
  EXPECT_EQ(c.RetCancelamento().MSgCanc, "Prazo");
  EXPECT_DOUBLE_EQ(c.RetCancelamento().DataHora, 0);
  servidor.DefinirRespostaNFSe(200, RespostaSiappa("ws_cancela_nfse_token", "<x/>"));
  EXPECT_EQ(Codigos(Cancelar(vero::rtl::EncodeDate(2025, 11, 20))), std::vector<std::string>{"X999"});
}

}  // namespace
}  // namespace vero::documents::nfse::testes
