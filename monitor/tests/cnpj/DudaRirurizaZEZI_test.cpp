// The company registry look-up against the stand-in of its four providers:
// the exact request of each, its answer read into the results, the
// providers' errors, the component's copy rules and the CNPJ commands.

#include "services/cnpj/DudaRirurizaZEZI.h"

#include <gtest/gtest.h>

#include "foundation/runtime/DateTime.h"
#include "foundation/validation/VozuValidador.h"
#include "monitor/config/VeroRevaruzConfig.h"
#include "monitor/cnpj/VozuObjetoConsultaCNPJ.h"
#include "monitor/tests/command/ExecutarComando.h"
#include "services/tests/comum/ServidorHttp.h"

namespace vero::services {
namespace {

using namespace teste;
using enum TZadoVUZIZazuvizuZI;
using vero::rtl::EncodeDate;

// The monitor's configuration keeps a provider by its ordinal: fixed.
TEST(CNPJOrdinais, ProvidersKeepTheirOrdinals) {
  EXPECT_EQ(static_cast<int>(cwsNenhum), 0);
  EXPECT_EQ(static_cast<int>(cwsBrasilAPI), 1);
  EXPECT_EQ(static_cast<int>(cwsReceitaWS), 2);
  EXPECT_EQ(static_cast<int>(cwsCNPJWS), 3);
  EXPECT_EQ(static_cast<int>(cwsMinhaReceita), 4);
}

const char* kReceitaWS = R"({"status":"OK","nome":"EMPRESA TESTE LTDA","cnpj":"11.222.333/0001-81","fantasia":"TESTE",)"
    R"("abertura":"02/03/2005","porte":"ME","atividade_principal":[{"code":"62.01-5-01","text":"Desenvolvimento"}],)"
    R"("atividades_secundarias":[{"code":"62.02-3-00","text":"Licenciamento"},{"code":"63.11-9-00","text":"Hospedagem"}],)"
    R"("tipo":"MATRIZ","logradouro":"AV PAULISTA","numero":"1000","complemento":"ANDAR 5","cep":"01.310-100",)"
    R"("bairro":"BELA VISTA","municipio":"SAO PAULO","uf":"SP","situacao":"ATIVA","data_situacao":"03/11/2005",)"
    R"("natureza_juridica":"206-2 - Sociedade Empresária Limitada","email":"a@b.com","telefone":"(11) 3333-4444",)"
    R"("efr":"","motivo_situacao":"","capital_social":"1500.50",)"
    R"("simples":{"optante":true,"data_opcao":"01/01/2010","data_exclusao":null},"simei":{"optante":false}})";

std::string BrasilAPI(const std::string& tipoLogradouro) {
  return R"({"razao_social":"EMPRESA TESTE LTDA","cnpj":"11222333000181","nome_fantasia":"",)"
         R"("data_inicio_atividade":"2005-03-02","porte":"MICRO EMPRESA","cnae_fiscal":6201501,)"
         R"("cnae_fiscal_descricao":"Desenvolvimento","cnaes_secundarios":[{"codigo":6202300,"descricao":"Licenciamento"}],)"
         R"("descricao_identificador_matriz_filial":"MATRIZ","descricao_tipo_de_logradouro":")" +
         tipoLogradouro +
         R"(","logradouro":"PAULISTA","numero":"1000","complemento":"","cep":1310100,"bairro":"BELA VISTA",)"
         R"("municipio":"SAO PAULO","codigo_municipio_ibge":3550308,"uf":"SP","descricao_situacao_cadastral":"ATIVA",)"
         R"("data_situacao_cadastral":"2005-11-03","codigo_natureza_juridica":2062,"capital_social":1500.5,)"
         R"("ddd_telefone_1":"1133334444","opcao_pelo_simples":true,"data_opcao_pelo_simples":"2010-01-01",)"
         R"("opcao_pelo_mei":false,"data_opcao_pelo_mei":null})";
}

std::string CNPJWS(const std::string& tipoLogradouro) {
  return R"({"razao_social":"EMPRESA TESTE LTDA","capital_social":"1500.5","porte":{"id":"01","descricao":"Micro Empresa"},)"
         R"("natureza_juridica":{"id":"2062","descricao":"Sociedade Limitada"},)"
         R"("simples":{"simples":"Sim","data_opcao_simples":"2010-01-01","data_exclusao_simples":null,"mei":"Não"},)"
         R"("motivo_situacao_cadastral":{"id":1,"descricao":"EXTINCAO"},"estabelecimento":{"cnpj":"11222333000181",)"
         R"("nome_fantasia":"TESTE","data_inicio_atividade":"2005-03-02","tipo_logradouro":")" +
         tipoLogradouro +
         R"(","logradouro":"RUA A","numero":"10","complemento":null,"cep":"01310-100","bairro":"CENTRO",)"
         R"("email":"x@y.com","ddd1":"11","telefone1":"33334444","situacao_cadastral":"Ativa","data_situacao":"2005-11-03",)"
         R"("tipo":"Matriz","situacao_especial":null,"cidade":{"id":1,"nome":"São Paulo","ibge_id":3550308},)"
         R"("estado":{"id":1,"sigla":"SP"},"atividade_principal":{"id":"6201501","descricao":"Desenvolvimento"},)"
         R"("atividades_secundarias":[],"inscricoes_estaduais":[)"
         R"({"inscricao_estadual":"111","ativo":true,"estado":{"sigla":"SP"}},)"
         R"({"inscricao_estadual":"222","ativo":false,"estado":{"sigla":"SP"}},)"
         R"({"inscricao_estadual":"333","ativo":true,"estado":{"sigla":"RJ"}},)"
         R"({"inscricao_estadual":"444","ativo":true,"estado":{"sigla":"SP"}}]}})";
}

struct TConsulta {
  std::string Endereco, Numero, Complemento, Bairro, Cidade, CEP, Situacao, CNAE1, CNAE2, Natureza, IE, Fantasia,
      Tipo;
  std::string Capital = "1500,5";
  std::string Abertura = "02/03/2005";
  std::string Razao = "EMPRESA TESTE LTDA";
  std::string UF = "SP";
};

// Keys in the serializer's order (byte order).
std::string Ini(const TConsulta& c) {
  return "\r\n[Consulta]\r\nAbertura=" + c.Abertura + "\r\nBairro=" + c.Bairro + "\r\nCEP=" + c.CEP +
         "\r\nCNAE1=" + c.CNAE1 + "\r\nCNAE2=" + c.CNAE2 + "\r\nCapitalSocial=" + c.Capital + "\r\nCidade=" + c.Cidade +
         "\r\nComplemento=" + c.Complemento + "\r\nEmpresaTipo=" + c.Tipo + "\r\nEndereco=" + c.Endereco +
         "\r\nFantasia=" + c.Fantasia + "\r\nInscricaoEstadual=" + c.IE + "\r\nNaturezaJuridica=" + c.Natureza +
         "\r\nNumero=" + c.Numero + "\r\nRazaoSocial=" + c.Razao + "\r\nSituacao=" + c.Situacao + "\r\nUF=" + c.UF + "\r\n";
}

class CNPJTeste : public ::testing::Test {
 protected:
  void SetUp() override {
    servidor_ = std::make_unique<ServidorHttp>(pasta_.Caminho());
    ASSERT_GT(servidor_->Porta(), 0);
    RedirecionarHostsCNPJ(servidor_->Base());
    config_ = std::make_unique<vero::monitor::TMonitorConfig>((pasta_.Caminho() / "VeroRevaruz.ini").string());
    config_->DefinirValoresPadrao();
    objeto_ = std::make_unique<TVozuObjetoConsultaCNPJ>(config_.get(), cnpj_);
  }
  void TearDown() override { RedirecionarHostsCNPJ(""); }
  std::string Executar(const std::string& linha) { return ExecutarComando(*objeto_, linha); }
  std::string Erro(const std::string& linha) { return ErroDoComando(*objeto_, linha); }

  Pasta pasta_;
  std::unique_ptr<ServidorHttp> servidor_;
  std::unique_ptr<vero::monitor::TMonitorConfig> config_;
  TDudaRirurizaZEZI cnpj_;
  std::unique_ptr<TVozuObjetoConsultaCNPJ> objeto_;
};

// Input → the exact request → the canned answer → the whole INI answer.
TEST_F(CNPJTeste, CadaProvedorPedeELeSuaResposta) {
  struct {
    TZadoVUZIZazuvizuZI provedor;
    std::string usuario;
    int defasagem;
    std::string cnpj;
    std::string caminho;
    std::vector<std::pair<std::string, std::string>> cabecalhos;
    std::string corpo;
    TConsulta esperado;
  } const casos[] = {
      {cwsReceitaWS, "tok", 30, "11.222.333/0001-81", "/v1/cnpj/11222333000181/days/30",
       {{"accept", "application/json"}, {"authorization", "Bearer tok"}}, kReceitaWS,
       {"AV PAULISTA", "1000", "ANDAR 5", "BELA VISTA", "SAO PAULO", "01310100", "ATIVA",
        "62.01-5-01 Desenvolvimento", "62.02-3-00 Licenciamento | 63.11-9-00 Hospedagem | ",
        "206-2 - Sociedade Empresária Limitada", "", "TESTE", "MATRIZ"}},
      {cwsReceitaWS, "", 30, "11222333000181", "/v1/cnpj/11222333000181", {{"accept", "application/json"}},
       kReceitaWS,
       {"AV PAULISTA", "1000", "ANDAR 5", "BELA VISTA", "SAO PAULO", "01310100", "ATIVA",
        "62.01-5-01 Desenvolvimento", "62.02-3-00 Licenciamento | 63.11-9-00 Hospedagem | ",
        "206-2 - Sociedade Empresária Limitada", "", "TESTE", "MATRIZ"}},
      // The token and the age are not the free providers' business.
      {cwsBrasilAPI, "tok", 30, "11.222.333/0001-81", "/api/cnpj/v1/11222333000181", {{"accept", "application/json"}},
       BrasilAPI("AVENIDA"),
       {"AVENIDA PAULISTA", "1000", "", "BELA VISTA", "SAO PAULO", "01310100", "ATIVA", "6201501 Desenvolvimento",
        "6202300 Licenciamento | ", "2062", "", "", "MATRIZ"}},
      {cwsMinhaReceita, "", 0, "11222333000181", "/11222333000181", {{"accept", "application/json"}}, BrasilAPI(""),
       {"PAULISTA", "1000", "", "BELA VISTA", "SAO PAULO", "01310100", "ATIVA", "6201501 Desenvolvimento",
        "6202300 Licenciamento | ", "2062", "", "", "MATRIZ"}},
      {cwsCNPJWS, "", 0, "11222333000181", "/cnpj/11222333000181", {{"accept", "application/json"}}, CNPJWS("Rua"),
       {"RUA A", "10", "", "CENTRO", "São Paulo", "01310100", "Ativa", "6201501 Desenvolvimento", "",
        "Sociedade Limitada", "444", "TESTE", "Matriz"}},
      {cwsCNPJWS, "chave", 0, "11222333000181", "/cnpj/11222333000181",
       {{"accept", "application/json"}, {"x_api_token", "chave"}}, CNPJWS("Avenida"),
       {"Avenida RUA A", "10", "", "CENTRO", "São Paulo", "01310100", "Ativa", "6201501 Desenvolvimento", "",
        "Sociedade Limitada", "444", "TESTE", "Matriz"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caminho + " " + c.usuario);
    servidor_->LimparPedidos();
    servidor_->Responder({{"GET", c.caminho, 200, c.corpo, "application/json"}});
    cnpj_.Provedor = c.provedor;
    cnpj_.Usuario = c.usuario;
    cnpj_.Senha = "nunca enviada";
    cnpj_.DefasagemMaximo = c.defasagem;
    EXPECT_EQ(Executar("CNPJ.Consultar(" + c.cnpj + ")"), Ini(c.esperado));
    const auto pedidos = servidor_->Pedidos();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0]["metodo"], "GET");
    EXPECT_EQ(pedidos[0]["caminho"], c.caminho);
    const auto& cab = pedidos[0]["cabecalhos"];
    for (const auto& [nome, valor] : c.cabecalhos) EXPECT_EQ(cab.value(nome, "(nenhum)"), valor) << nome;
    EXPECT_FALSE(cab.contains("authorization") && c.provedor != cwsReceitaWS);
    EXPECT_FALSE(cab.contains("x_api_token") && c.provedor != cwsCNPJWS);
    EXPECT_EQ(pedidos[0]["corpo"], "");
    EXPECT_EQ(cnpj_.HTTPResultCode, 200);
    EXPECT_EQ(cnpj_.HTTPResponse, c.corpo);
  }
}

// The results the answer leaves out, read from the component.
TEST_F(CNPJTeste, ResultadosForaDaResposta) {
  servidor_->Responder({{"GET", "/api/cnpj/v1/11222333000181", 200, BrasilAPI("AVENIDA"), "application/json"},
                        {"GET", "/v1/cnpj/11222333000181", 200, kReceitaWS, "application/json"},
                        {"GET", "/cnpj/11222333000181", 200, CNPJWS("Rua"), "application/json"}});
  cnpj_.Provedor = cwsBrasilAPI;
  ASSERT_TRUE(cnpj_.Consultar("11222333000181"));
  EXPECT_EQ(cnpj_.IBGE_Municipio, "3550308");
  EXPECT_EQ(cnpj_.IBGE_UF(), "35");
  EXPECT_EQ(cnpj_.Telefone, "1133334444");
  EXPECT_EQ(cnpj_.DataSituacao, EncodeDate(2005, 11, 3));
  EXPECT_TRUE(cnpj_.Simples);
  EXPECT_EQ(cnpj_.DataOpcaoSimples, EncodeDate(2010, 1, 1));
  EXPECT_FALSE(cnpj_.Mei);
  EXPECT_EQ(cnpj_.DataOpcaoMei, 0);
  EXPECT_EQ(cnpj_.EFR, "");

  cnpj_.Provedor = cwsReceitaWS;
  ASSERT_TRUE(cnpj_.Consultar("11222333000181"));
  EXPECT_EQ(cnpj_.IBGE_Municipio, "");
  EXPECT_EQ(cnpj_.IBGE_UF(), "");
  EXPECT_EQ(cnpj_.CNPJ, "11.222.333/0001-81");
  EXPECT_EQ(cnpj_.Porte, "ME");
  EXPECT_EQ(cnpj_.DataSituacao, EncodeDate(2005, 11, 3));
  EXPECT_DOUBLE_EQ(cnpj_.CapitalSocial, 1500.5);
  EXPECT_TRUE(cnpj_.Simples);
  EXPECT_EQ(cnpj_.DataOpcaoSimples, EncodeDate(2010, 1, 1));
  EXPECT_EQ(cnpj_.DataExclusaoSimples, 0);
  EXPECT_EQ(cnpj_.CNAE2.Count(), 2);

  cnpj_.Provedor = cwsCNPJWS;
  ASSERT_TRUE(cnpj_.Consultar("11222333000181"));
  EXPECT_EQ(cnpj_.Telefone, "1133334444");
  EXPECT_EQ(cnpj_.Porte, "Micro Empresa");
  EXPECT_EQ(cnpj_.IBGE_UF(), "35");
  EXPECT_EQ(cnpj_.MotivoSituacaoCad, "1 EXTINCAO");
  EXPECT_TRUE(cnpj_.Simples);
  EXPECT_FALSE(cnpj_.Mei);
  EXPECT_DOUBLE_EQ(cnpj_.CapitalSocial, 1500.5);
  EXPECT_EQ(cnpj_.CNAE2.Count(), 0);
}

// The same record in the other two formats (the serializer trims text
// values there).
TEST_F(CNPJTeste, RespostaEmXMLEJSON) {
  servidor_->Responder({{"GET", "/api/cnpj/v1/11222333000181", 200, BrasilAPI("AVENIDA"), "application/json"}});
  cnpj_.Provedor = cwsBrasilAPI;
  config_->VeroRevaruz.TipoResposta = 1;
  EXPECT_EQ(Executar("CNPJ.Consultar(11222333000181)"),
            "\r\n<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Consulta><Abertura>2005-03-02T00:00:00.000Z</Abertura>"
            "<Bairro>BELA VISTA</Bairro><CEP>01310100</CEP><CNAE1>6201501 Desenvolvimento</CNAE1>"
            "<CNAE2>6202300 Licenciamento |</CNAE2><CapitalSocial>1500,5</CapitalSocial><Cidade>SAO PAULO</Cidade>"
            "<Complemento/><EmpresaTipo>MATRIZ</EmpresaTipo><Endereco>AVENIDA PAULISTA</Endereco><Fantasia/>"
            "<InscricaoEstadual/><NaturezaJuridica>2062</NaturezaJuridica><Numero>1000</Numero>"
            "<RazaoSocial>EMPRESA TESTE LTDA</RazaoSocial><Situacao>ATIVA</Situacao><UF>SP</UF></Consulta>\n");
  config_->VeroRevaruz.TipoResposta = 2;
  EXPECT_EQ(Executar("CNPJ.Consultar(11222333000181)"),
            "\r\n{ \"Consulta\" : { \"Abertura\" : \"2005-03-02T00:00:00.000Z\", \"Bairro\" : \"BELA VISTA\", "
            "\"CEP\" : \"01310100\", \"CNAE1\" : \"6201501 Desenvolvimento\", \"CNAE2\" : \"6202300 Licenciamento |\", "
            "\"CapitalSocial\" : 1500.5, \"Cidade\" : \"SAO PAULO\", \"Complemento\" : \"\", \"EmpresaTipo\" : \"MATRIZ\", "
            "\"Endereco\" : \"AVENIDA PAULISTA\", \"Fantasia\" : \"\", \"InscricaoEstadual\" : \"\", "
            "\"NaturezaJuridica\" : \"2062\", \"Numero\" : \"1000\", \"RazaoSocial\" : \"EMPRESA TESTE LTDA\", "
            "\"Situacao\" : \"ATIVA\", \"UF\" : \"SP\" } }");
}

TEST_F(CNPJTeste, ErrosDosProvedores) {
  struct {
    TZadoVUZIZazuvizuZI provedor;
    std::string caminho;
    int status;
    std::string corpo;
    std::string erro;
  } const casos[] = {
      {cwsReceitaWS, "/v1/cnpj/11222333000181", 200, R"({"status":"ERROR","message":"CNPJ rejeitado"})",
       "Erro:200 - CNPJ rejeitado"},
      {cwsReceitaWS, "/v1/cnpj/11222333000181", 200, R"({"status":"ERROR","message":"  "})",
       "Erro:200 - Status [ERROR]"},
      {cwsReceitaWS, "/v1/cnpj/11222333000181", 429, "", "Erro:429 - Too Many Requests "},
      {cwsBrasilAPI, "/api/cnpj/v1/11222333000181", 404, R"({"message":"CNPJ não encontrado"})",
       "Erro:404 - CNPJ não encontrado"},
      {cwsBrasilAPI, "/api/cnpj/v1/11222333000181", 404, "{}", "Erro:404 - Not Found "},
      {cwsMinhaReceita, "/11222333000181", 400, R"({"message":"inválido"})", "Erro:400 - inválido"},
      {cwsCNPJWS, "/cnpj/11222333000181", 404, R"({"status":404,"titulo":"Não Encontrado","detalhes":"Sem registro"})",
       "Erro: 404 - Sem registroCódigo:404 - Not Found "},
      {cwsCNPJWS, "/cnpj/11222333000181", 200, R"({"status":"erro","titulo":"Falha","detalhes":"d"})",
       "Erro: erro - dCódigo:200 - OK"},
      // Malformed answers: our message, not the run time's.
      {cwsBrasilAPI, "/api/cnpj/v1/11222333000181", 200, "<html>manutenção</html>",
       "Resposta inválida do provedor BrasilAPI (HTTP 200)"},
      {cwsBrasilAPI, "/api/cnpj/v1/11222333000181", 200, R"({"cnae_fiscal":"abc"})",
       "Resposta inválida do provedor BrasilAPI (HTTP 200)"},
      {cwsReceitaWS, "/v1/cnpj/11222333000181", 200, R"({"status":"OK","capital_social":"muito"})",
       "Resposta inválida do provedor ReceitaWS (HTTP 200)"},
      {cwsCNPJWS, "/cnpj/11222333000181", 200, "[1,2]", "Resposta inválida do provedor CNPJWS (HTTP 200)"},
  };
  for (const auto& c : casos) {
    servidor_->Responder({{"GET", c.caminho, c.status, c.corpo, "application/json"}});
    cnpj_.Provedor = c.provedor;
    EXPECT_EQ(Erro("CNPJ.Consultar(11222333000181)"), c.erro) << c.corpo;
  }
}

TEST_F(CNPJTeste, SemRespostaDoServidor) {
  // A port nobody listens on: no code came to report, so the transport's
  // own reason and the settings to look at, never a blank record.
  const std::string base = servidor_->Base();
  const std::string porta = std::to_string(servidor_->Porta());
  servidor_.reset();
  const std::string verifique =
      ". Verifique a conexão e o proxy (Proxy_Host e Proxy_Port da seção [CEP], que a consulta de CNPJ usa) ou "
      "escolha outro provedor em Provedor da seção [ConsultaCNPJ].";
  const std::pair<TZadoVUZIZazuvizuZI, std::string> casos[] = {
      {cwsBrasilAPI, "/api/cnpj/v1/11222333000181"},
      {cwsReceitaWS, "/v1/cnpj/11222333000181"},
      {cwsCNPJWS, "/cnpj/11222333000181"},
      {cwsMinhaReceita, "/11222333000181"},
  };
  for (const auto& [provedor, caminho] : casos) {
    cnpj_.Provedor = provedor;
    const std::string erro = Erro("CNPJ.Consultar(11222333000181)");
    EXPECT_EQ(erro.rfind("Sem resposta do provedor de CNPJ (" + base + caminho +
                             "): Failed to connect to 127.0.0.1 port " + porta + " ",
                         0),
              0u)
        << erro;
    EXPECT_TRUE(erro.ends_with(verifique)) << erro;
    EXPECT_THROW(cnpj_.Consultar("11222333000181"), EDudaRirurizaZEZISemResposta);
  }
}

TEST_F(CNPJTeste, CopiaDosResultados) {
  servidor_->Responder({{"GET", "/api/cnpj/v1/11222333000181", 200, BrasilAPI("AVENIDA"), "application/json"},
                        {"GET", "/cnpj/11222333000181", 200, R"({"status":"pendente"})", "application/json"},
                        {"GET", "/v1/cnpj/11222333000181", 200, R"({"status":"ERROR"})", "application/json"}});
  cnpj_.Provedor = cwsBrasilAPI;
  ASSERT_TRUE(cnpj_.Consultar("11222333000181"));
  // A provider that raises leaves the former results.
  cnpj_.Provedor = cwsReceitaWS;
  EXPECT_THROW(cnpj_.Consultar("11222333000181"), EDudaRirurizaZEZIWSException);
  EXPECT_EQ(cnpj_.RazaoSocial, "EMPRESA TESTE LTDA");
  // No provider: nothing asked, nothing changed.
  servidor_->LimparPedidos();
  cnpj_.Provedor = cwsNenhum;
  EXPECT_FALSE(cnpj_.Consultar("11222333000181"));
  EXPECT_EQ(cnpj_.RazaoSocial, "EMPRESA TESTE LTDA");
  EXPECT_TRUE(servidor_->Pedidos().empty());
  // A provider that finds nothing empties every result but the exchange's.
  cnpj_.Provedor = cwsCNPJWS;
  EXPECT_FALSE(cnpj_.Consultar("11222333000181"));
  EXPECT_EQ(cnpj_.RazaoSocial, "");
  EXPECT_EQ(cnpj_.Abertura, 0);
  EXPECT_EQ(cnpj_.CNAE2.Count(), 0);
  EXPECT_EQ(cnpj_.IBGE_UF(), "");
  EXPECT_EQ(cnpj_.HTTPResultCode, 200);
  EXPECT_EQ(cnpj_.HTTPResponse, R"({"status":"pendente"})");
  // An invalid CNPJ is refused before any request.
  servidor_->LimparPedidos();
  EXPECT_THROW(cnpj_.Consultar("11222333000182"), EDudaRirurizaZEZIException);
  EXPECT_TRUE(servidor_->Pedidos().empty());
}

TEST_F(CNPJTeste, VerificacoesDoComando) {
  EXPECT_EQ(Erro("CNPJ.Consultar"), "CNPJ não informado.");
  EXPECT_EQ(Erro("CNPJ.Consultar(\"   \")"), "CNPJ não informado.");
  EXPECT_EQ(Erro("CNPJ.Consultar( 11222333000182 )"), "CNPJ 11222333000182 inválido.");
  // A valid CPF passes the command and is refused by the look-up.
  const std::string cpf = vero::foundation::ValidarCNPJ("11144477735");
  ASSERT_FALSE(cpf.empty());
  cnpj_.Provedor = cwsBrasilAPI;
  EXPECT_EQ(Erro("CNPJ.Consultar(11144477735)"), cpf);
  EXPECT_TRUE(servidor_->Pedidos().empty());
  // No provider: nothing is asked, and a blank record must not pass for a
  // company found; the error names the setting to choose.
  cnpj_.Provedor = cwsNenhum;
  EXPECT_EQ(Erro("CNPJ.Consultar(11222333000181)"),
            "Nenhum provedor de consulta de CNPJ escolhido: defina Provedor na seção [ConsultaCNPJ] "
            "(1 BrasilAPI, 2 ReceitaWS, 3 CNPJWS, 4 MinhaReceita) ou use CNPJ.SetProvedor.");
  // The component's own check still comes first.
  EXPECT_EQ(Erro("CNPJ.Consultar(11144477735)"), cpf);
  EXPECT_TRUE(servidor_->Pedidos().empty());
}

TEST_F(CNPJTeste, Captcha) {
  EXPECT_EQ(Erro("CNPJ.ConsultarCaptcha"), "Utilize comunicação via WebServices.");
  const std::string semPasta = (pasta_.Caminho() / "nada").string();
  EXPECT_EQ(Erro("CNPJ.ConsultarCaptcha(" + semPasta + ")"), "Diretorio: " + semPasta + "/ não encontrado.");
  cnpj_.Provedor = cwsMinhaReceita;
  EXPECT_EQ(Executar("CNPJ.ConsultarCaptcha"), "");
  const fs::path arquivo = pasta_.Caminho() / "CaptchaCNPJ.png";
  EXPECT_EQ(Executar("CNPJ.ConsultarCaptcha(" + pasta_.Caminho().string() + ")"), arquivo.string());
  ASSERT_TRUE(fs::exists(arquivo));
  EXPECT_EQ(fs::file_size(arquivo), 0u);
  EXPECT_TRUE(servidor_->Pedidos().empty());
}

TEST_F(CNPJTeste, SetProvedorGravaAConfiguracao) {
  struct {
    std::string parametros;
    int provedor;
    std::string usuario, senha;
  } const casos[] = {
      {"3,tok,segredo", 3, "tok", "segredo"},
      {"x,,", 0, "", ""},
      {"4", 4, "", ""},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(Executar("CNPJ.SetProvedor(" + c.parametros + ")"), "");
    vero::monitor::TMonitorConfig lida(config_->NomeArquivo());
    lida.CarregarArquivo();
    EXPECT_EQ(lida.ConsultaCNPJ.Provedor, c.provedor) << c.parametros;
    EXPECT_EQ(lida.ConsultaCNPJ.Usuario, c.usuario);
    EXPECT_EQ(lida.ConsultaCNPJ.Senha, c.senha);
    // The command leaves the component alone.
    EXPECT_EQ(cnpj_.Provedor, cwsNenhum);
  }
  // The token and password are not kept in clear.
  Executar("CNPJ.SetProvedor(2,token-secreto,senha-secreta)");
  const std::string texto = Ler(config_->NomeArquivo());
  EXPECT_NE(texto.find("[ConsultaCNPJ]\r\nProvedor=2\r\n"), std::string::npos) << texto;
  EXPECT_EQ(texto.find("token-secreto"), std::string::npos);
  EXPECT_EQ(texto.find("senha-secreta"), std::string::npos);
}

TEST(CNPJHosts, PagoEPublicoSaoHostsDiferentes) {
  EXPECT_NE(HostCNPJWSComercial(), HostCNPJWSPublico());
  for (const std::string& h :
       {HostReceitaWS(), HostBrasilAPI(), HostCNPJWSComercial(), HostCNPJWSPublico(), HostMinhaReceita()})
    EXPECT_TRUE(h.starts_with("https://")) << h;
}

}  // namespace
}  // namespace vero::services
