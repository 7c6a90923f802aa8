// The WebFisco provider through the factory: against the stand-in's
// "webfisco" rows (the service's rpc description, one per environment) for
// what travels, and on the echo route for the answers the service may give.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/nfse/providers/DefinicoesNFSe.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse::testes {
namespace {

constexpr const char* kBase = "https://www.webfiscotecnologia.com.br/issqn/wservice/";

// A reply as the service writes it: the record in "item" of the
// "return" array, every element typed, the prefixes declared on the
// envelope alone.
std::string RespostaWebFisco(const std::string& AOperacao, const std::string& AItem) {
  return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><SOAP-ENV:Envelope "
         "SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\" "
         "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
         "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
         "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\" xmlns:tns=\"urn:webfisco\"><SOAP-ENV:Body>"
         "<ns1:" + AOperacao + "Response xmlns:ns1=\"urn:webfisco\"><return xsi:type=\"SOAP-ENC:Array\" "
         "SOAP-ENC:arrayType=\"tns:" + AOperacao + "[1]\"><item xsi:type=\"tns:" + AOperacao + "\">" + AItem +
         "</item></return></ns1:" + AOperacao + "Response></SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

std::vector<std::string> Codigos(TNFSeWebserviceResponse& r) {
  std::vector<std::string> c;
  for (int i = 0; i < r.Erros().Count(); ++i) c.push_back(r.Erros()[i]->Codigo);
  return c;
}

class ProvedorWebFisco : public TRotaWsdlTeste {
 protected:
  void PrepararRota(bool AHomologacao = false, const std::string& AVersao = "1.00") {
    Preparar({.Provedor = "WebFisco", .Versao = AVersao, .Rota = "webfiscohom", .RotaProducao = "webfisco",
              .SemCertificado = true},
             AHomologacao);
    nfse.Configuracoes().Geral().SetCNPJPrefeitura("46523015000135");
  }
  void PrepararEco() {
    // No client certificate: the port that asks for none.
    Preparar({.Provedor = "WebFisco", .Versao = "1.00",
              .Endereco = "https://127.0.0.1:" + std::to_string(servidor.PortaCertificadoOpcional()) +
                          "/nfse/eco-webfisco"});
    nfse.Configuracoes().Geral().SetCNPJPrefeitura("46523015000135");
  }
  // The writer wants an item to take the service from.
  void NotasComItem(std::initializer_list<const char*> rps) {
    Notas(rps);
    for (int i = 0; i < nfse.NotasFiscais().Count(); ++i) {
      auto* item = nfse.NotasFiscais().Items(i).NFSe().Servico.ItemServico.New();
      item->ItemListaServico = "01.07";
      item->Aliquota = 5;
      item->ValorUnitario = 1000;
      item->Descricao = "Suporte";
    }
  }
  TNFSeEmiteResponse& Emitir() {
    TNFSeEmiteResponse& e = nfse.WebService().Emite;
    e.ModoEnvio = TmodoEnvio::meAutomatico;
    provedor->Emite();
    return e;
  }
  TNFSeConsultaNFSeporRpsResponse& ConsultarRps(const std::string& ANumero) {
    TNFSeConsultaNFSeporRpsResponse& c = nfse.WebService().ConsultaNFSeporRps;
    // As the component's query does.
    c.Clear();
    c.NumeroRps = ANumero;
    provedor->ConsultaNFSeporRps();
    return c;
  }
  TNFSeConsultaNFSeResponse& ConsultarNumero(const std::string& ANumero) {
    TNFSeConsultaNFSeResponse& c = nfse.WebService().ConsultaNFSe;
    c.Clear();
    c.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorNumero;
    c.InfConsultaNFSe().NumeroIniNFSe = ANumero;
    provedor->ConsultaNFSe();
    return c;
  }
  TNFSeCancelaNFSeResponse& Cancelar(const std::string& ANFSe, int ARps, const std::string& AMotivo) {
    TNFSeCancelaNFSeResponse& c = nfse.WebService().CancelaNFSe;
    c.Clear();
    c.InfCancelamento().NumeroNFSe = ANFSe;
    c.InfCancelamento().NumeroRps = ARps;
    c.InfCancelamento().MotCancelamento = AMotivo;
    provedor->CancelaNFSe();
    return c;
  }
  // The "name=text" of each parameter of the last request's operation
  // element, in order, and that every one is string-typed.
  std::vector<std::string> Parametros() {
    const std::string corpo = servidor.Pedidos().back()["corpo"];
    TVozuXmlDocument doc;
    doc.LoadFromXml(corpo);
    TVozuXmlNode* body = doc.Root()->ChildNodes().FindLocal("Body");
    EXPECT_NE(body, nullptr) << corpo;
    std::vector<std::string> r;
    if (body == nullptr || body->ChildNodes().Count() == 0) return r;
    TVozuXmlNode* op = body->ChildNodes()[0];
    r.push_back(op->Name());
    for (int i = 0; i < op->ChildNodes().Count(); ++i) {
      TVozuXmlNode* p = op->ChildNodes()[i];
      const TVozuXmlAttribute* tipo = p->Attributes().Find("type");
      if (tipo == nullptr) tipo = p->Attributes().Find("xsi:type");
      EXPECT_TRUE(tipo != nullptr && tipo->Content() == "xsd:string") << p->Name();
      r.push_back(p->Name() + "=" + p->Content());
    }
    return r;
  }
};

TEST_F(ProvedorWebFisco, FabricaEConfiguracaoDasDuasVersoes) {
  PrepararRota();
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderWebFisco*>(provedor), nullptr);
  EXPECT_EQ(dynamic_cast<TVozuNFSeProviderWebFisco101*>(provedor), nullptr);
  const TConfigGeral& g = provedor->GetConfigGeral();
  EXPECT_EQ(g.NomeAtributoId, "");
  EXPECT_EQ(g.ModoEnvio, TmodoEnvio::meUnitario);
  EXPECT_FALSE(g.UseCertificateHTTP);
  EXPECT_TRUE(g.DetalharServico);
  EXPECT_TRUE(g.Autenticacao.RequerLoginSenha);
  const auto& s = g.ServicosDisponibilizados;
  EXPECT_TRUE(s.EnviarUnitario && s.ConsultarRps && s.ConsultarNfse && s.CancelarNfse);
  EXPECT_FALSE(s.EnviarLoteAssincrono || s.EnviarLoteSincrono || s.ConsultarLote || s.SubstituirNfse ||
               s.GerarToken || s.ConsultarFaixaNfse);
  EXPECT_TRUE(g.Particularidades.PermiteMaisDeUmServico);
  EXPECT_FALSE(g.Particularidades.AtendeReformaTributaria);
  EXPECT_FALSE(provedor->GetConfigSchemas().Validar);
  EXPECT_EQ(provedor->GetConfigMsgDados().LoteRps.NameSpace, "");

  PrepararRota(false, "1.01");
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderWebFisco101*>(provedor), nullptr);
  const TConfigGeral& g101 = provedor->GetConfigGeral();
  EXPECT_FALSE(g101.Particularidades.PermiteMaisDeUmServico);
  EXPECT_TRUE(g101.Particularidades.AtendeReformaTributaria);
  EXPECT_EQ(g101.ModoEnvio, TmodoEnvio::meUnitario);
}

// One RPS: the writer's "EnvNfe" is the body's operation element, the
// envelope declares xsi and xsd, the action is the base and the emission
// path of the environment; the queries and the cancellation keep theirs.
TEST_F(ProvedorWebFisco, EmissaoPorAmbienteEAcoes) {
  for (const bool homologacao : {false, true}) {
    SCOPED_TRACE(homologacao ? "homologacao" : "producao");
    PrepararRota(homologacao);
    NotasComItem({"15"});
    TNFSeEmiteResponse& e = Emitir();
    ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
    EXPECT_EQ(e.Situacao, "OK");
    auto p = Pedidos().back();
    EXPECT_EQ(p["operacao"], "EnvNfe");
    EXPECT_EQ(p["recusa"], "");
    EXPECT_EQ(p["elemento"], "EnvNfe");
    EXPECT_EQ(p["soapaction"], std::string(kBase) + (homologacao ? "wsnfe_teste_homologacao.php/EnvNfe"
                                                                   : "wsnfeenvia.php/EnvNfe"));
    const std::string corpo = p["corpo"];
    EXPECT_NE(corpo.find("xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""), std::string::npos) << corpo;
    EXPECT_NE(corpo.find("xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\""), std::string::npos) << corpo;
    EXPECT_NE(corpo.find("<soapenv:Header/>"), std::string::npos) << corpo.substr(0, 600);
    EXPECT_EQ(e.XmlEnvio().rfind("<EnvNfe", 0), 0u) << e.XmlEnvio().substr(0, 200);
    EXPECT_EQ(e.XmlEnvio().find("<?xml"), std::string::npos);

    ConsultarRps("15");
    EXPECT_EQ(Pedidos().back()["soapaction"], std::string(kBase) + "wsnfeconsultaxml.php/ConsultaNfe");
    Cancelar("4412", 0, "Erro de digitacao");
    EXPECT_EQ(Pedidos().back()["soapaction"], std::string(kBase) + "wsnfecancela.php/CancelaNfe");
    EXPECT_EQ(Pedidos().back()["recusa"], "");
  }
}

// The query's parameters: the issuer's login, password and CNPJ trimmed,
// the city hall's CNPJ as stored, the RPS number as "ctr" and "2"; the
// password's quote, "&" and "<" arrive as text. The reply fills the
// response and the note of that RPS; no saved file holds a secret.
TEST_F(ProvedorWebFisco, ConsultaPorRpsParametrosERetorno) {
  PrepararRota();
  auto& conf = nfse.Configuracoes().Geral();
  conf.Emitente().WSUser = " login1\t";
  conf.SetCNPJPrefeitura(" 46523015000135");
  NotasComItem({"15"});
  TNFSeConsultaNFSeporRpsResponse& c = ConsultarRps("15");
  ASSERT_TRUE(c.Sucesso) << ErrosDaRespostaNFSe(c);
  EXPECT_EQ(Pedidos().back()["recusa"], "");
  EXPECT_EQ(Parametros(), (std::vector<std::string>{"ConsultaNfe", "usuario=login1", std::string("pass=") + kSenhaTeste,
                                                    "prf= 46523015000135", "usr=11.222.333/0001-81", "ctr=15",
                                                    "tipo=2"}));
  EXPECT_EQ(c.Situacao, "OK");
  EXPECT_EQ(c.NumeroNota, "4412");
  EXPECT_EQ(c.NumeroRps, "15");
  EXPECT_EQ(c.CodigoVerificacao, "XK2P9Q");
  EXPECT_EQ(c.Link, "https://nfse.cidade.example/ver.php?n=4412&c=XK2P9Q");
  EXPECT_EQ(c.DescSituacao, "");
  EXPECT_DOUBLE_EQ(c.Data, vero::rtl::EncodeDate(2026, 3, 9) + vero::rtl::EncodeTime(14, 25, 30, 0));
  ASSERT_EQ(nfse.NotasFiscais().Count(), 1);
  TNotaFiscal& nota = nfse.NotasFiscais().Items(0);
  EXPECT_EQ(nota.XmlNfse.rfind("<item", 0), 0u) << nota.XmlNfse;
  EXPECT_EQ(nota.NFSe().Numero, "4412");

  TNFSeConsultaNFSeResponse& n = ConsultarNumero("4412");
  ASSERT_TRUE(n.Sucesso) << ErrosDaRespostaNFSe(n);
  const std::vector<std::string> param = Parametros();
  ASSERT_EQ(param.size(), 7u);
  EXPECT_EQ(param[5], "ctr=4412");
  EXPECT_EQ(param[6], "tipo=1");
  // The note of that NFS-e number took the answer: no new one.
  EXPECT_EQ(nfse.NotasFiscais().Count(), 1);
  ConferirSegredosMascarados();
}

// Which number the cancellation sends, its reason as text, and what is
// refused before anything is sent.
TEST_F(ProvedorWebFisco, CancelamentoChaveEMotivo) {
  PrepararRota();
  const struct {
    const char* nfse;
    int rps;
    const char* ctr;
    const char* tipo;
  } casos[] = {{"77", 12, "12", "2"}, {"77", 0, "77", "1"}, {"", 9, "9", "2"}};
  for (const auto& k : casos) {
    SCOPED_TRACE(k.ctr);
    TNFSeCancelaNFSeResponse& c = Cancelar(k.nfse, k.rps, "Valor \"errado\" & <falta>");
    ASSERT_TRUE(c.Sucesso) << ErrosDaRespostaNFSe(c);
    const std::vector<std::string> p = Parametros();
    ASSERT_EQ(p.size(), 8u);
    EXPECT_EQ(p[0], "CancelaNfe");
    EXPECT_EQ(p[5], std::string("ctr=") + k.ctr);
    EXPECT_EQ(p[6], std::string("tipo=") + k.tipo);
    EXPECT_EQ(p[7], "obs=Valor \"errado\" & <falta>");
    EXPECT_EQ(c.RetCancelamento().Sucesso, "SIM");
    EXPECT_EQ(c.RetCancelamento().Link, "https://nfse.cidade.example/canc.php?n=4412&c=XK2P9Q");
  }
  const size_t enviados = Pedidos().size();
  const struct {
    const char* nfse;
    int rps;
    const char* motivo;
    const char* codigo;
  } recusas[] = {{"", 0, "", "X134"}, {"77", 0, "", "X110"}};
  for (const auto& r : recusas) {
    TNFSeCancelaNFSeResponse& c = Cancelar(r.nfse, r.rps, r.motivo);
    EXPECT_EQ(Codigos(c), std::vector<std::string>{r.codigo});
    EXPECT_EQ(c.XmlEnvio(), "");
  }
  EXPECT_EQ(Pedidos().size(), enviados);
}

// The checks of the queries and the cancellation, in their order.
TEST_F(ProvedorWebFisco, CredenciaisAusentes) {
  PrepararRota();
  auto& geral = nfse.Configuracoes().Geral();
  auto& em = geral.Emitente();
  const struct {
    std::function<void()> tirar;
    const char* codigo;
    const char* texto;
  } casos[] = {
      {[&] { em.CNPJ.clear(); }, "X130", "Emitente.CNPJ não informado."},
      {[&] { em.WSUser.clear(); }, "X119", "Emitente.WSUser não informado."},
      {[&] { em.WSSenha.clear(); }, "X120", "Emitente.WSSenha não informada."},
      {[&] { geral.SetCNPJPrefeitura(""); }, "X133", "Geral.CNPJPrefeitura não informado."},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.codigo);
    em.CNPJ = "11222333000181";
    em.WSUser = "usuario";
    em.WSSenha = "senha";
    geral.SetCNPJPrefeitura("46523015000135");
    k.tirar();
    TNFSeConsultaNFSeporRpsResponse& r = ConsultarRps("15");
    ASSERT_EQ(Codigos(r), std::vector<std::string>{k.codigo});
    EXPECT_EQ(r.Erros()[0]->Descricao, k.texto);
    TNFSeConsultaNFSeResponse& n = ConsultarNumero("4412");
    EXPECT_EQ(Codigos(n), std::vector<std::string>{k.codigo});
    TNFSeCancelaNFSeResponse& c = Cancelar("77", 0, "motivo");
    EXPECT_EQ(Codigos(c), std::vector<std::string>{k.codigo});
  }
  // The number comes first.
  EXPECT_EQ(Codigos(ConsultarRps("")), std::vector<std::string>{"X102"});
  EXPECT_EQ(Codigos(ConsultarNumero("")), std::vector<std::string>{"X108"});
  EXPECT_TRUE(Pedidos().empty());
}

// The emission's answers: "okk" other than "OK" is one error per "okk".
TEST_F(ProvedorWebFisco, RespostasDaEmissao) {
  PrepararEco();
  const struct {
    const char* nome;
    std::string item;
    std::vector<std::string> descricoes;
  } casos[] = {
      {"aceita", "<okk xsi:type=\"xsd:string\">OK</okk>", {}},
      {"recusada", "<okk>Usuario invalido &amp; bloqueado</okk>", {"Usuario invalido & bloqueado"}},
      {"duas recusas", "<okk>Primeira</okk><okk>Segunda</okk>", {"Primeira", "Segunda"}},
      {"minusculas nao", "<okk>ok</okk>", {"ok"}},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nome);
    servidor.DefinirRespostaNFSe(200, RespostaWebFisco("EnvNfe", k.item));
    NotasComItem({"15"});
    TNFSeEmiteResponse& e = Emitir();
    std::vector<std::string> d;
    for (int i = 0; i < e.Erros().Count(); ++i) {
      EXPECT_EQ(e.Erros()[i]->Codigo, "");
      d.push_back(e.Erros()[i]->Descricao);
    }
    EXPECT_EQ(d, k.descricoes) << ErrosDaRespostaNFSe(e);
    EXPECT_EQ(e.Sucesso, k.descricoes.empty());
  }
  // A broken or empty answer.
  servidor.DefinirRespostaNFSe(200, "<SOAP-ENV:Envelope><quebrado>");
  NotasComItem({"15"});
  EXPECT_EQ(Codigos(Emitir()), std::vector<std::string>{"X999"});
  servidor.DefinirRespostaNFSe(200, "");
  NotasComItem({"15"});
  TNFSeEmiteResponse& vazia = Emitir();
  // The transport refuses an empty body before any reader sees it.
  ASSERT_EQ(Codigos(vazia), std::vector<std::string>{"X999"}) << ErrosDaRespostaNFSe(vazia);
  EXPECT_NE(vazia.Erros()[0]->Descricao.find("WebService retornou um XML vazio."), std::string::npos);
}

// The query's answers: the status, the date with or without its time,
// which note takes the answer.
TEST_F(ProvedorWebFisco, RespostasDaConsulta) {
  PrepararEco();
  const struct {
    const char* nome;
    std::string item;
    const char* notaRps;      // the note in the list before the query
    const char* notaNFSe;     // its NFS-e number
    const char* descSituacao;
    double data;
    int notas;                // notes after the query
    std::vector<std::string> erros;
  } casos[] = {
      {"cancelada em minusculas",
       "<okk>OK</okk><nfenumero>50</nfenumero><nfenumerorps>15</nfenumerorps><nfestatus>sim</nfestatus>"
       "<nfedata>2026-03-09</nfedata><nfehora>08:00:00</nfehora>",
       "15", "", "NFSe Cancelada", vero::rtl::EncodeDate(2026, 3, 9) + vero::rtl::EncodeTime(8, 0, 0, 0), 1, {}},
      {"sem hora: meia-noite",
       "<okk>OK</okk><nfenumero>50</nfenumero><nfenumerorps>15</nfenumerorps><nfedata>2026-03-09</nfedata>"
       "<nfehora></nfehora>",
       "15", "", "", vero::rtl::EncodeDate(2026, 3, 9), 1, {}},
      {"pelo numero da NFS-e",
       "<okk>OK</okk><nfenumero>50</nfenumero><nfenumerorps>99</nfenumerorps>", "16", "50", "", 0, 1, {}},
      {"nenhuma: nota nova", "<okk>OK</okk><nfenumero>51</nfenumero><nfenumerorps>98</nfenumerorps>", "16", "50",
       "", 0, 2, {}},
      {"recusa ainda carrega a nota", "<okk>RPS nao encontrado</okk>", "16", "", "", 0, 2, {""}},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nome);
    NotasComItem({k.notaRps});
    nfse.NotasFiscais().Items(0).NFSe().Numero = k.notaNFSe;
    servidor.DefinirRespostaNFSe(200, RespostaWebFisco("ConsultaNfe", k.item));
    TNFSeConsultaNFSeporRpsResponse& c = ConsultarRps("15");
    EXPECT_EQ(Codigos(c), k.erros) << ErrosDaRespostaNFSe(c);
    EXPECT_EQ(c.DescSituacao, k.descSituacao);
    EXPECT_DOUBLE_EQ(c.Data, k.data);
    EXPECT_EQ(nfse.NotasFiscais().Count(), k.notas);
    // The document kept parses on its own (the prefixes it uses declared).
    const std::string xml = nfse.NotasFiscais().Items(k.notas - 1).XmlNfse;
    TVozuXmlDocument doc;
    EXPECT_NO_THROW(doc.LoadFromXml(xml)) << xml;
  }
}

// A page in place of the query's answer is a connection error and loads
// no note.
TEST_F(ProvedorWebFisco, PaginaNoLugarDaRespostaNaoViraNota) {
  PrepararEco();
  servidor.DefinirRespostaNFSe(200, "<html><body><h1>Manutencao</h1></body></html>", "text/html");
  NotasComItem({"15"});
  TNFSeConsultaNFSeporRpsResponse& c = ConsultarRps("15");
  EXPECT_FALSE(c.Sucesso);
  EXPECT_EQ(Codigos(c), std::vector<std::string>{"X999"}) << ErrosDaRespostaNFSe(c);
  EXPECT_EQ(nfse.NotasFiscais().Count(), 1);
  EXPECT_EQ(nfse.NotasFiscais().Items(0).XmlNfse, "");
}

// The cancellation's answers: a link (its "&amp;" undone) is success, a
// sentence is a refusal kept in MsgCanc and, as the run's error, in Erros.
TEST_F(ProvedorWebFisco, RespostasDoCancelamento) {
  PrepararEco();
  const struct {
    const char* okk;
    const char* sucesso;
    const char* link;
    std::vector<std::string> erros;
  } casos[] = {
      {"https://c.example/n?a=1&amp;amp;b=2", "SIM", "https://c.example/n?a=1&b=2", {}},
      {"http://c.example/n", "SIM", "http://c.example/n", {}},
      {"www.c.example/n", "SIM", "www.c.example/n", {}},
      {"HTTPS://c.example", "NÃO", "", {""}},
      {"Nota ja cancelada", "NÃO", "", {""}},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.okk);
    servidor.DefinirRespostaNFSe(200, RespostaWebFisco("CancelaNfe", std::string("<okk>") + k.okk + "</okk>"));
    TNFSeCancelaNFSeResponse& c = Cancelar("77", 0, "motivo");
    EXPECT_EQ(c.RetCancelamento().Sucesso, k.sucesso);
    EXPECT_EQ(c.RetCancelamento().Link, k.link);
    EXPECT_EQ(Codigos(c), k.erros) << ErrosDaRespostaNFSe(c);
    EXPECT_EQ(c.Sucesso, k.erros.empty());
  }
  EXPECT_EQ(nfse.WebService().CancelaNFSe.RetCancelamento().MSgCanc, "Nota ja cancelada");
  EXPECT_EQ(nfse.WebService().CancelaNFSe.Erros()[0]->Descricao, "Nota ja cancelada");
}

}  // namespace
}  // namespace vero::documents::nfse::testes
