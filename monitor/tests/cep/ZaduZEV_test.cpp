// The postal-code look-up through the CEP commands against the HTTP
// stand-in: per provider, the request sent, the canned answer and the whole
// answer text.

#include "services/cep/ZaduZEV.h"

#include <gtest/gtest.h>

#include "monitor/command/VozuCmd.h"
#include "monitor/cep/VozuLibCEPRespostas.h"
#include "monitor/cep/VozuObjetoCEP.h"
#include "monitor/tests/cep/RespostaCEP.h"
#include "monitor/tests/command/ExecutarComando.h"
#include "services/tests/comum/ServidorHttp.h"

namespace vero::services {
namespace {

using namespace teste;
using WS = TZaduZEVWebService;

// The configuration stores a provider by its ordinal: the order is fixed.
TEST(ZaduZEVOrdinais, ProvidersKeepTheirOrdinals) {
  const WS ordem[] = {WS::wsNenhum,      WS::wsBuscarCep,   WS::wsCepLivre,      WS::wsRepublicaVirtual,
                      WS::wsBases4you,   WS::wsRNSolucoes,  WS::wsKingHost,      WS::wsByJG,
                      WS::wsCorreios,    WS::wsDevMedia,    WS::wsViaCep,        WS::wsCorreiosSIGEP,
                      WS::wsCepAberto,   WS::wsWSCep,       WS::wsOpenCep,       WS::wsBrasilAPI,
                      WS::wsCepAwesomeAPI};
  for (int i = 0; i < 17; ++i) EXPECT_EQ(static_cast<int>(ordem[i]), i);
}

class CEPTeste : public ::testing::Test {
 protected:
  void SetUp() override {
    servidor_ = std::make_unique<ServidorHttp>(pasta_.Caminho());
    ASSERT_GT(servidor_->Porta(), 0);
    RedirecionarHostsCEP(servidor_->Base());
  }
  void TearDown() override { RedirecionarHostsCEP(""); }

  std::string Executar(const std::string& linha) { return ExecutarComando(objeto_, linha); }
  std::string Erro(const std::string& linha) { return ErroDoComando(objeto_, linha); }

  Pasta pasta_;
  std::unique_ptr<ServidorHttp> servidor_;
  TZaduZEV cep_;
  TVozuObjetoCEP objeto_{nullptr, cep_};
};

struct CasoCEP {
  const char* nome;
  WS ws;
  const char* chave;
  const char* comando;
  const char* metodo;
  const char* caminho;
  const char* corpo;
  std::string resposta;
};

const std::string kPaulista =
    Endereco(1, "01310-100", "Avenida", "Paulista", "", "Bela Vista", "São Paulo", "SP", "3550308");

const CasoCEP kCasos[] = {
    {"buscarcep_por_cep", WS::wsBuscarCep, "k 1", "CEP.BuscarPorCEP(01310-100)", "GET",
     "/?cep=01310100&formato=string&chave=k%201",
     "lixo&cep=01310-100&uf=SP&cidade=São Paulo&bairro=Bela Vista&tipo_logradouro=Avenida&logradouro=Paulista"
     "&complemento=&ibge_municipio_verificador=3550308&resultado=1&resultado_txt=sucesso",
     Quantidade(1) + kPaulista},
    {"buscarcep_por_rua_sem_tipo_e_bairro", WS::wsBuscarCep, "k1", "CEP.BuscarPorLogradouro(Campinas,,Barao,SP,)", "GET",
     "/?logradouro=Barao&cidade=Campinas&uf=SP&formato=string&chave=k1",
     "&cep=13010-000&uf=SP&cidade=Campinas&logradouro=Barao&resultado=0"
     "&cep=13010-001&uf=SP&cidade=Campinas&bairro=Centro&tipo_logradouro=Rua&logradouro=Barao"
     "&ibge_municipio_verificador=3509502&resultado=1",
     Quantidade(1) + Endereco(1, "13010-001", "Rua", "Barao", "", "Centro", "Campinas", "SP", "3509502")},
    {"ceplivre_por_cep", WS::wsCepLivre, " k1 ", "CEP.BuscarPorCEP(01310100)", "GET", "/consultar/cep/k1/01310-100/csv",
     "\"Avenida\",\"Av.\",\"Paulista\",\"Bela Vista\",\"São Paulo\",\"SP\",\"x\",\"3550308\",\"01310-100\""
     "\"Rua\",\"R.\",\"Sem CEP\",\"B\",\"C\",\"SP\",\"x\",\"1\",\"123\"",
     Quantidade(1) + kPaulista},
    {"republica_virtual_sem_resultado", WS::wsRepublicaVirtual, "", "CEP.BuscarPorCEP(99999999)", "GET",
     "/web_cep.php?cep=99999999&formato=xml",
     "<?xml version=\"1.0\"?><webservicecep><resultado>0</resultado></webservicecep>", Quantidade(0)},
    {"kinghost_chave_vazia", WS::wsKingHost, "", "CEP.BuscarPorCEP(01310100)", "GET",
     "/web_cep.php?auth=&formato=xml&cep=01310100",
     "<webservicecep><resultado>1</resultado><uf>SP</uf><cidade>São Paulo</cidade><bairro>Bela Vista</bairro>"
     "<tipo_logradouro>Avenida</tipo_logradouro><logradouro>Paulista</logradouro></webservicecep>",
     Quantidade(1) + Endereco(1, "01310100", "Avenida", "Paulista", "", "Bela Vista", "São Paulo", "SP", "")},
    {"devmedia", WS::wsDevMedia, "k1", "CEP.BuscarPorCEP(01310100)", "GET",
     "/api/cep/service/?cep=01310100&chave=k1&formato=xml",
     "<x><resultado_txt>sucesso</resultado_txt><uf>SP</uf><cidade>São Paulo</cidade><bairro>Bela Vista</bairro>"
     "<tipo_logradouro>Avenida</tipo_logradouro><logradouro>Paulista</logradouro>"
     "<codigomunicipio>3550308</codigomunicipio></x>",
     Quantidade(1) + Endereco(1, "01310100", "Avenida", "Paulista", "", "Bela Vista", "São Paulo", "SP", "3550308")},
    {"rnsolucoes_dois_dados", WS::wsRNSolucoes, "k1", "CEP.BuscarPorCEP(01310100)", "POST",
     "/wsRN.php?type=xml&userkey=k1&method=RetornaInfoCEP&orig=VOZU&cep=01310100",
     "<dados>\n<dado><cep>01310-100</cep><endereco>Av Paulista</endereco><bairro>Bela Vista</bairro>"
     "<cidade>São Paulo</cidade><uf>SP</uf></dado>\n<dado><cep>01310-200</cep><endereco>Av Paulista</endereco>"
     "<complemento>par</complemento><bairro>Bela Vista</bairro><cidade>São Paulo</cidade><uf>SP</uf></dado>\n</dados>",
     Quantidade(2) + Endereco(1, "01310-100", "", "Av Paulista", "", "Bela Vista", "São Paulo", "SP", "") +
         Endereco(2, "01310-200", "", "Av Paulista", "par", "Bela Vista", "São Paulo", "SP", "")},
    {"byjg_nao_encontrado", WS::wsByJG, "", "CEP.BuscarPorCEP(01310100)", "GET",
     "/site/webservice.php/ws/cep?httpmethod=obterlogradouroauth&cep=01310100&usuario=u&senha=s",
     "OK|CEP 01310100 NÃO ENCONTRADO", Quantidade(0)},
    {"byjg_por_cep", WS::wsByJG, "", "CEP.BuscarPorCEP(01310100)", "GET",
     "/site/webservice.php/ws/cep?httpmethod=obterlogradouroauth&cep=01310100&usuario=u&senha=s",
     "OK|Avenida Paulista - lado par, Bela Vista, São Paulo, SP, 3550308",
     Quantidade(1) + Endereco(1, "01310100", "Avenida", "Paulista", "lado par", "Bela Vista", "São Paulo", "SP", "3550308")},
    {"byjg_por_rua_para_no_zero", WS::wsByJG, "", "CEP.BuscarPorLogradouro(Campinas,Rua,Barao,SP)", "GET",
     "/site/webservice.php/ws/cep?httpmethod=obterCEPAuth&logradouro=Rua%20Barao&localidade=Campinas&UF=SP"
     "&usuario=u&senha=s",
     "OK|3|13010001, Rua Barao, Centro, Campinas, SP, 3509502|00000000, Rua X, B, C, SP, 1|13010003, Rua Y, B, C, SP, 1",
     Quantidade(1) + Endereco(1, "13010001", "Rua", "Barao", "", "Centro", "Campinas", "SP", "3509502")},
    {"wscep", WS::wsWSCep, "k1", "CEP.BuscarPorCEP(01310100)", "GET", "/cep?key=k1&val=01310100",
     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<cep>\n<cep>01310100</cep>\n<logradouro>Avenida Paulista</logradouro>\n"
     "<bairro>Bela Vista</bairro>\n<cidade>São Paulo</cidade>\n<uf>SP</uf>\n<cod_ibge_municipio>3550308"
     "</cod_ibge_municipio>\n<estado>São Paulo</estado>\n</cep>",
     Quantidade(1) + Endereco(1, "01310100", "", "Avenida Paulista", "", "Bela Vista", "São Paulo", "SP", "3550308")},
};

class CEPProvedor : public CEPTeste, public ::testing::WithParamInterface<CasoCEP> {};

TEST_P(CEPProvedor, PedidoERespostaDoProvedor) {
  const CasoCEP& c = GetParam();
  servidor_->Responder({{c.metodo, c.caminho, 200, c.corpo}});
  cep_.SetWebService(c.ws);
  cep_.ChaveAcesso = c.chave;
  cep_.Usuario = "u";
  cep_.Senha = "s";
  int eventos = 0;
  cep_.OnBuscaEfetuada = [&](TZaduZEVWSClass&) { ++eventos; };
  EXPECT_EQ(Executar(c.comando), c.resposta);
  const auto pedidos = servidor_->Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0]["metodo"], c.metodo);
  EXPECT_EQ(pedidos[0]["caminho"], c.caminho);
  EXPECT_EQ(eventos, 1);
}

INSTANTIATE_TEST_SUITE_P(Provedores, CEPProvedor, ::testing::ValuesIn(kCasos),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(CEPTeste, ValoresObrigatoriosAntesDeQualquerPedido) {
  struct {
    WS ws;
    const char* chave;
    const char* usuario;
    const char* comando;
    const char* erro;
  } const casos[] = {
      {WS::wsBuscarCep, "k", "u", "CEP.BuscarPorCEP", "CEP é obrigatório e deve ser informado!"},
      {WS::wsBuscarCep, "k", "u", "CEP.BuscarPorCEP( - )", "CEP é obrigatório e deve ser informado!"},
      {WS::wsBuscarCep, "", "u", "CEP.BuscarPorCEP(01310100)", "Chave de Autenticação é obrigatório e deve ser informado!"},
      {WS::wsWSCep, "", "u", "CEP.BuscarPorCEP(01310100)", "Chave de Autenticação é obrigatório e deve ser informado!"},
      {WS::wsBuscarCep, "k", "u", "CEP.BuscarPorLogradouro(Campinas,Rua,,SP)",
       "Logradouro, Cidade e UF é obrigatório e deve ser informado!"},
      {WS::wsCepLivre, "k", "u", "CEP.BuscarPorLogradouro(Campinas,Rua,,SP)",
       "Logradouro, Cidade e UF é obrigatório e deve ser informado!"},
      {WS::wsByJG, "k", "", "CEP.BuscarPorCEP(01310100)", "Usuario é obrigatório e deve ser informado!"},
      {WS::wsByJG, "k", "u", "CEP.BuscarPorLogradouro(,Rua,Barao,SP)",
       "Logradouro, Cidade e UF é obrigatório e deve ser informado!"},
      // No provider: the component's refusal, then the setting that
      // chooses one.
      {WS::wsNenhum, "k", "u", "CEP.BuscarPorCEP(01310100)",
       "WebService TZaduZEVWSClass não implementa o método: BuscarPorCEP. Nenhum provedor de CEP escolhido: defina "
       "WebService na seção [CEP] (1 a 16)."},
      {WS::wsNenhum, "k", "u", "CEP.BuscarPorLogradouro(a,b,c,d,e)",
       "WebService TZaduZEVWSClass não implementa o método: BuscarPorLogradouro. Nenhum provedor de CEP escolhido: "
       "defina WebService na seção [CEP] (1 a 16)."},
      {WS::wsNenhum, "k", "u", "CEP.BuscarPorCEP( - )", "CEP é obrigatório e deve ser informado!"},
      {WS::wsRepublicaVirtual, "k", "u", "CEP.BuscarPorLogradouro(a,b,c,d,e)",
       "WebService TVozuWSRepublicaVirtual não implementa o método: BuscarPorLogradouro"},
  };
  for (const auto& c : casos) {
    cep_.SetWebService(c.ws);
    cep_.ChaveAcesso = c.chave;
    cep_.Usuario = c.usuario;
    cep_.Senha = "s";
    EXPECT_EQ(Erro(c.comando), c.erro) << c.comando;
  }
  EXPECT_TRUE(servidor_->Pedidos().empty());
  EXPECT_EQ(Erro("CEP.Outro"), "Comando inválido (outro)");
}

TEST_F(CEPTeste, ErrosDoServicoEDoProvedor) {
  const std::string caminho = "/api/cep/service/?cep=01310100&chave=k1&formato=xml";
  servidor_->Responder({{"GET", caminho, 200, "<x><resultado_txt>CEP inválido</resultado_txt></x>"},
                        {"POST", "/wsRN.php?type=xml&userkey=k1&method=RetornaInfoCEP&orig=VOZU&cep=01310100", 500, "falhou"}});
  cep_.ChaveAcesso = "k1";
  cep_.SetWebService(WS::wsDevMedia);
  int eventos = 0;
  cep_.OnBuscaEfetuada = [&](TZaduZEVWSClass&) { ++eventos; };
  EXPECT_EQ(Erro("CEP.BuscarPorCEP(01310100)"), "CEP inválido");
  EXPECT_EQ(eventos, 0);
  cep_.SetWebService(WS::wsRNSolucoes);
  try {
    cep_.BuscarPorCEP("01310100");
    FAIL();
  } catch (const EZaduZEVException& e) {
    EXPECT_NE(std::string(e.what()).find("500"), std::string::npos) << e.what();
  }
  EXPECT_EQ(cep_.Enderecos.Count(), 0);
}

// Offline: the HTTP client's text carries the reason as this system's
// transport gives it, whether the provider passes it on or wraps it.
TEST_F(CEPTeste, SemRespostaDoServidorDizARazaoDoSistema) {
  const std::string base = servidor_->Base();
  const std::string porta = std::to_string(servidor_->Porta());
  servidor_.reset();
  const std::string http = "Erro HTTP: 0 \r\nSocket Error: 7 Failed to connect to 127.0.0.1 port " + porta + " ";
  const struct {
    WS ws;
    std::string comando, inicio, url;
  } casos[] = {
      {WS::wsViaCep, "CEP.BuscarPorCEP(01310100)", http, base + "/ws/01310100/json"},
      {WS::wsCorreiosSIGEP, "CEP.BuscarPorCEP(01310100)",
       "Ocorreu o seguinte erro ao consumir o WebService dos correios:\n  - " + http,
       base + "/SigepMasterJPA/AtendeClienteService/AtendeCliente?wsdl"},
  };
  cep_.Usuario = "u";
  cep_.Senha = "s";
  for (const auto& c : casos) {
    cep_.SetWebService(c.ws);
    const std::string erro = Erro(c.comando);
    EXPECT_EQ(erro.rfind(c.inicio, 0), 0u) << erro;
    EXPECT_NE(erro.find("\r\nURL: " + c.url + "\r\n"), std::string::npos) << erro;
    EXPECT_EQ(cep_.Enderecos.Count(), 0);
  }
}

TEST_F(CEPTeste, ContagemMalFormadaDaByJGERecusadaComMensagemPropria) {
  servidor_->Responder({{"GET",
                         "/site/webservice.php/ws/cep?httpmethod=obterCEPAuth&logradouro=Rua%20Barao&localidade=Campinas"
                         "&UF=SP&usuario=u&senha=s",
                         200, "OK|dois|13010001, Rua Barao, Centro, Campinas, SP, 1"}});
  cep_.SetWebService(WS::wsByJG);
  cep_.Usuario = "u";
  cep_.Senha = "s";
  int eventos = 0;
  cep_.OnBuscaEfetuada = [&](TZaduZEVWSClass&) { ++eventos; };
  EXPECT_EQ(Erro("CEP.BuscarPorLogradouro(Campinas,Rua,Barao,SP)"),
            "Resposta inválida do WebService: quantidade de registros \"dois\"");
  EXPECT_EQ(eventos, 1);
}

TEST_F(CEPTeste, TrocaDeProvedorEURL) {
  EXPECT_EQ(cep_.URL(), "");
  cep_.SetWebService(WS::wsRepublicaVirtual);
  TZaduZEVWSClass* antes = &cep_.Provedor();
  cep_.SetWebService(WS::wsRepublicaVirtual);
  EXPECT_EQ(&cep_.Provedor(), antes);
  EXPECT_EQ(cep_.URL(), servidor_->Base() + "/");
  cep_.SetWebService(WS::wsWSCep);
  EXPECT_EQ(cep_.URL(), servidor_->Base() + "/cep?key=%s&val=%s");
  TZaduZEVEndereco e;
  e.IBGE_Municipio = "3550308";
  EXPECT_EQ(e.IBGE_UF(), "35");
  e.IBGE_Municipio.clear();
  EXPECT_EQ(e.IBGE_UF(), "");
}

TEST_F(CEPTeste, RespostaEmXMLEJSON) {
  servidor_->Responder({{"GET", "/cep?key=k1&val=01310100", 200,
                         "<cep><cep>01310100</cep><uf>SP</uf><cod_ibge_municipio>3550308</cod_ibge_municipio></cep>"}});
  cep_.SetWebService(WS::wsWSCep);
  cep_.ChaveAcesso = "k1";
  cep_.BuscarPorCEP("01310100");
  TCepResposta xml(vero::monitor::TVozuLibRespostaTipo::resXML, vero::monitor::TVozuLibCodificacao::codUTF8);
  xml.Processar(cep_);
  const std::string x = xml.GerarTexto();
  EXPECT_NE(x.find("<Quantidade>1</Quantidade>"), std::string::npos) << x;
  EXPECT_NE(x.find("<IBGE_UF>35</IBGE_UF>"), std::string::npos) << x;
  TCepResposta json(vero::monitor::TVozuLibRespostaTipo::resJSON, vero::monitor::TVozuLibCodificacao::codUTF8);
  json.Processar(cep_);
  const auto j = nlohmann::json::parse(json.GerarTexto());
  EXPECT_EQ(j.dump().find("\"IBGE_Municipio\":\"3550308\"") != std::string::npos, true) << j.dump();
}

}  // namespace
}  // namespace vero::services
