// The postal-code providers answering in SOAP and JSON, against the HTTP
// stand-in: request, canned answer and the whole CEP answer.

#include <gtest/gtest.h>

#include "monitor/command/VozuCmd.h"
#include "monitor/cep/VozuObjetoCEP.h"
#include "services/cep/WSCorreiosSIGEP.h"
#include "services/cep/ZaduZEV.h"
#include "services/ibge/VozuIBGE.h"
#include "monitor/tests/cep/RespostaCEP.h"
#include "monitor/tests/command/ExecutarComando.h"
#include "services/tests/comum/ServidorHttp.h"

namespace vero::services {
namespace {

using namespace teste;
using WS = TZaduZEVWebService;

const std::string kSigepOk =
    "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
    "<ns2:consultaCEPResponse xmlns:ns2=\"http://cliente.bean.master.sigep.bsb.correios.com.br/\"><return>"
    "<bairro>Bela Vista</bairro><cep>01310100</cep><cidade>São Paulo</cidade><complemento2> - lado par </complemento2>"
    "<end>Avenida Paulista</end><uf>SP</uf></return></ns2:consultaCEPResponse></soap:Body></soap:Envelope>";

class SoapJson : public ::testing::Test {
 protected:
  void SetUp() override {
    servidor_ = std::make_unique<ServidorHttp>(pasta_.Caminho());
    ASSERT_GT(servidor_->Porta(), 0);
    RedirecionarHostsCEP(servidor_->Base());
    RedirecionarHostIBGE(servidor_->Base());
  }
  void TearDown() override {
    RedirecionarHostsCEP("");
    RedirecionarHostIBGE("");
  }
  std::string Executar(const std::string& linha) { return ExecutarComando(objeto_, linha); }
  std::string Erro(const std::string& linha) { return ErroDoComando(objeto_, linha); }

  Pasta pasta_;
  std::unique_ptr<ServidorHttp> servidor_;
  TZaduZEV cep_;
  TVozuObjetoCEP objeto_{nullptr, cep_};
};

struct CasoJson {
  const char* nome;
  WS ws;
  const char* comando;
  const char* caminho;
  const char* corpo;
  std::string resposta;
};

const CasoJson kJson[] = {
    {"viacep_objeto", WS::wsViaCep, "CEP.BuscarPorCEP(01310-100)", "/ws/01310100/json",
     R"({"cep":"01310-100","logradouro":"Avenida Paulista","complemento":"lado par","bairro":"Bela Vista",
         "localidade":"São Paulo","uf":"SP","ibge":"3550308"})",
     Quantidade(1) + Endereco(1, "01310-100", "", "Avenida Paulista", "lado par", "Bela Vista", "São Paulo", "SP", "3550308")},
    {"viacep_erro", WS::wsViaCep, "CEP.BuscarPorCEP(99999999)", "/ws/99999999/json", R"({"erro": true})",
     Quantidade(1) + Endereco(1, "", "", "", "", "", "", "", "")},
    {"viacep_por_rua", WS::wsViaCep, "CEP.BuscarPorLogradouro(São Paulo,Avenida,Avenida Paulista,SP)",
     "/ws/sp/sao%20paulo/avenida%20paulista/json",
     R"([{"cep":"01310-100","logradouro":"Avenida Paulista","bairro":"Bela Vista","localidade":"São Paulo","uf":"SP",
          "ibge":"3550308"},
         {"cep":"01311-000","logradouro":"Avenida Paulista","bairro":"Bela Vista","localidade":"São Paulo","uf":"SP",
          "ibge":"3550308"}])",
     Quantidade(2) + Endereco(1, "01310-100", "", "Avenida Paulista", "", "Bela Vista", "São Paulo", "SP", "3550308") +
         Endereco(2, "01311-000", "", "Avenida Paulista", "", "Bela Vista", "São Paulo", "SP", "3550308")},
    {"cepaberto", WS::wsCepAberto, "CEP.BuscarPorCEP(01310100)", "/api/v3/cep?cep=01310100",
     R"({"cep":"01310100","logradouro":"Avenida Paulista","bairro":"Bela Vista","altitude":760.0,
         "cidade":{"nome":"São Paulo","ibge":"3550308"},"estado":{"sigla":"SP"}})",
     Quantidade(1) + Endereco(1, "01310100", "", "Avenida Paulista", "", "Bela Vista", "São Paulo", "SP", "3550308")},
    {"cepaberto_por_rua_so_estado_e_cidade", WS::wsCepAberto, "CEP.BuscarPorLogradouro(São Paulo,,,SP,)",
     "/api/v3/address?estado=SP&cidade=Sao%20Paulo", R"({})", Quantidade(0)},
    {"opencep", WS::wsOpenCep, "CEP.BuscarPorCEP(01310100)", "/v1/01310100",
     R"({"cep":"01310-100","logradouro":"Avenida Paulista","complemento":"","bairro":"Bela Vista",
         "localidade":"São Paulo","uf":"SP","ibge":"3550308"})",
     Quantidade(1) + Endereco(1, "01310-100", "", "Avenida Paulista", "", "Bela Vista", "São Paulo", "SP", "3550308")},
    {"brasilapi", WS::wsBrasilAPI, "CEP.BuscarPorCEP(01310100)", "/api/cep/v2/01310100",
     R"({"cep":"01310100","state":"SP","city":"São Paulo","neighborhood":"Bela Vista","street":"Avenida Paulista",
         "location":{"type":"Point","coordinates":{"longitude":"-46.65","latitude":"-23.56"}}})",
     Quantidade(1) + Endereco(1, "01310100", "", "Avenida Paulista", "", "Bela Vista", "São Paulo", "SP", "")},
    {"awesomeapi", WS::wsCepAwesomeAPI, "CEP.BuscarPorCEP(01310100)", "/json/01310100",
     R"({"cep":"01310100","address_name":"Avenida Paulista","district":"Bela Vista","city":"São Paulo","state":"SP",
         "city_ibge":"3550308","lat":"-23.56","lng":"-46.65"})",
     Quantidade(1) + Endereco(1, "01310100", "", "Avenida Paulista", "", "Bela Vista", "São Paulo", "SP", "3550308")},
    {"awesomeapi_sem_cep", WS::wsCepAwesomeAPI, "CEP.BuscarPorCEP(01310100)", "/json/01310100",
     R"({"code":"not_found","message":"O CEP 01310100 nao foi encontrado"})",
     Quantidade(1) + Endereco(1, "", "", "", "", "", "", "", "")},
    {"opencep_sem_cep", WS::wsOpenCep, "CEP.BuscarPorCEP(01310100)", "/v1/01310100", R"({"erro":"nao encontrado"})",
     Quantidade(1) + Endereco(1, "", "", "", "", "", "", "", "")},
    {"brasilapi_sem_cep", WS::wsBrasilAPI, "CEP.BuscarPorCEP(01310100)", "/api/cep/v2/01310100",
     R"({"name":"CepPromiseError","message":"Todos os serviços de CEP retornaram erro."})",
     Quantidade(1) + Endereco(1, "", "", "", "", "", "", "", "")},
};

class ProvedorJson : public SoapJson, public ::testing::WithParamInterface<CasoJson> {};

TEST_P(ProvedorJson, PedidoERespostaDoProvedor) {
  const CasoJson& c = GetParam();
  servidor_->Responder({{"GET", c.caminho, 200, c.corpo, "application/json; charset=utf-8"}});
  cep_.SetWebService(c.ws);
  cep_.ChaveAcesso = "tok";
  int eventos = 0;
  cep_.OnBuscaEfetuada = [&](TZaduZEVWSClass&) { ++eventos; };
  EXPECT_EQ(Executar(c.comando), c.resposta);
  const auto pedidos = servidor_->Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0]["caminho"], c.caminho);
  if (c.ws == WS::wsCepAberto) {
    EXPECT_EQ(pedidos[0]["cabecalhos"]["authorization"], "Token token=\"tok\"");
  }
  EXPECT_EQ(eventos, 1);
}

INSTANTIATE_TEST_SUITE_P(Provedores, ProvedorJson, ::testing::ValuesIn(kJson),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(SoapJson, LatitudeELongitudeFicamNoComponente) {
  servidor_->Responder({{"GET", "/api/cep/v2/01310100", 200, kJson[6].corpo, "application/json"}});
  cep_.SetWebService(WS::wsBrasilAPI);
  ASSERT_EQ(cep_.BuscarPorCEP("01310100"), 1);
  EXPECT_EQ(cep_.Enderecos[0].Latitude, "-23.56");
  EXPECT_EQ(cep_.Enderecos[0].Longitude, "-46.65");
}

TEST_F(SoapJson, ValoresObrigatoriosDosProvedoresJson) {
  struct {
    WS ws;
    const char* chave;
    const char* comando;
    const char* erro;
  } const casos[] = {
      {WS::wsViaCep, "", "CEP.BuscarPorLogradouro(,Rua,Barao,SP)", "Município é obrigatório e deve ser informado!"},
      {WS::wsViaCep, "", "CEP.BuscarPorLogradouro(Campinas,Rua,,SP)", "Logradouro é obrigatório e deve ser informado!"},
      {WS::wsViaCep, "", "CEP.BuscarPorLogradouro(Campinas,Rua,Barao)", "UF é obrigatório e deve ser informado!"},
      {WS::wsCepAberto, "", "CEP.BuscarPorCEP(01310100)", "Chave de Autenticação é obrigatório e deve ser informado!"},
      {WS::wsCepAberto, "k", "CEP.BuscarPorLogradouro(Campinas,Rua,Barao,,)", "UF é obrigatório e deve ser informado!"},
      {WS::wsCepAberto, "k", "CEP.BuscarPorLogradouro(,Rua,Barao,SP,)", "Município é obrigatório e deve ser informado!"},
      {WS::wsOpenCep, "", "CEP.BuscarPorLogradouro(a,b,c,d,e)",
       "WebService TVozuWSOpenCEP não implementa o método: BuscarPorLogradouro"},
      {WS::wsCorreios, "", "CEP.BuscarPorLogradouro(a,b,c,d,e)",
       "WebService TVozuWSCorreiosSIGEP não implementa o método: BuscarPorLogradouro"},
  };
  for (const auto& c : casos) {
    cep_.SetWebService(c.ws);
    cep_.ChaveAcesso = c.chave;
    EXPECT_EQ(Erro(c.comando), c.erro) << c.comando;
  }
  EXPECT_TRUE(servidor_->Pedidos().empty());
}

TEST_F(SoapJson, Bases4youEnviaOEnvelopeEAAcao) {
  servidor_->Responder({{"POST", "/wscep.php", 200,
                         "<SOAP-ENV:Envelope><SOAP-ENV:Body><ns1:ConsultaCEPResponse><return><cep>01310100</cep>"
                         "<tipo_logradouro>Avenida</tipo_logradouro><logradouro>Paulista</logradouro>"
                         "<bairro>Bela Vista</bairro><cidade>São Paulo</cidade><uf>SP</uf><ibge>3550308</ibge>"
                         "</return></ns1:ConsultaCEPResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>",
                         "text/xml; charset=utf-8"}});
  cep_.SetWebService(WS::wsBases4you);
  cep_.ChaveAcesso = " a<b ";
  EXPECT_EQ(Executar("CEP.BuscarPorCEP(01310100)"),
            Quantidade(1) + Endereco(1, "01310100", "Avenida", "Paulista", "", "Bela Vista", "São Paulo", "SP", "3550308"));
  const auto p = servidor_->Pedidos().at(0);
  EXPECT_EQ(p["metodo"], "POST");
  EXPECT_EQ(p["cabecalhos"]["soapaction"], "\"urn:cepwsdl#ConsultaCEP\"");
  const std::string corpo = p["corpo"];
  EXPECT_TRUE(corpo.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?><SOAP-ENV:Envelope "));
  EXPECT_NE(corpo.find("xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\" ><SOAP-ENV:Body>"), std::string::npos);
  // The key trimmed and escaped.
  EXPECT_NE(corpo.find("<userkey xsi:type=\"xsd:string\">a&lt;b</userkey><cep xsi:type=\"xsd:string\">01310100</cep>"),
            std::string::npos)
      << corpo;
  // Rejected by a well-formedness check if any escape were missing.
  EXPECT_EQ(Rodar("printf '%s' '" + corpo + "' | xmllint --noout - 2>&1"), "");
}

TEST_F(SoapJson, SigepComplementosECodigoDaCidade) {
  const std::string caminho = "/SigepMasterJPA/AtendeClienteService/AtendeCliente?wsdl";
  const std::string municipios =
      R"([{"id":3550308,"nome":"São Paulo","microrregiao":{"mesorregiao":{"UF":{"id":35,"sigla":"SP"}}}}])";
  servidor_->Responder({{"POST", caminho, 200, kSigepOk, "text/xml; charset=utf-8"},
                        {"GET", "/api/v1/localidades/estados/", 200,
                         R"([{"id":35,"sigla":"SP","nome":"São Paulo","regiao":{"sigla":"SE","nome":"Sudeste"}}])",
                         "application/json"},
                        {"GET", "/api/v1/localidades/estados/35/municipios", 200, municipios, "application/json"}});
  cep_.SetWebService(WS::wsCorreios);
  auto& sigep = dynamic_cast<TVozuWSCorreiosSIGEP&>(cep_.Provedor());
  sigep.IBGE().CacheArquivo = (pasta_.Caminho() / "VozuIBGE.txt").string();
  cep_.Usuario = " u ";
  cep_.Senha = "s";
  cep_.PesquisarIBGE = false;
  const std::string semIBGE =
      Quantidade(1) + Endereco(1, "01310100", "", "Avenida Paulista", "- lado par", "Bela Vista", "São Paulo", "SP", "");
  EXPECT_EQ(Executar("CEP.BuscarPorCEP(01310100)"), semIBGE);
  ASSERT_EQ(servidor_->Pedidos().size(), 1u);
  const std::string corpo = servidor_->Pedidos()[0]["corpo"];
  EXPECT_NE(corpo.find("<cli:consultaCEP> <cep>01310100</cep> <usuario>u</usuario> <senha>s</senha> </cli:consultaCEP>"),
            std::string::npos)
      << corpo;
  cep_.PesquisarIBGE = true;
  EXPECT_EQ(Executar("CEP.BuscarPorCEP(01310100)"),
            Quantidade(1) +
                Endereco(1, "01310100", "", "Avenida Paulista", "- lado par", "Bela Vista", "São Paulo", "SP", "3550308"));
  // wsCorreiosSIGEP is the same service.
  cep_.SetWebService(WS::wsCorreiosSIGEP);
  EXPECT_EQ(cep_.URL(), servidor_->Base() + caminho);
}

TEST_F(SoapJson, SigepFalhasSubstituidas) {
  const std::string caminho = "/SigepMasterJPA/AtendeClienteService/AtendeCliente?wsdl";
  servidor_->Responder({{"POST", caminho, 500,
                         "<soap:Envelope><soap:Body><soap:Fault><faultstring>CEP NAO ENCONTRADO</faultstring>"
                         "</soap:Fault></soap:Body></soap:Envelope>",
                         "text/xml"}});
  cep_.SetWebService(WS::wsCorreiosSIGEP);
  cep_.PesquisarIBGE = false;
  EXPECT_EQ(Erro("CEP.BuscarPorCEP(99999999)"), "CEP Não foi encontrado.");
  servidor_->Responder({{"POST", caminho, 500, "<faultstring>Usuario invalido</faultstring>", "text/xml"}});
  const std::string erro = Erro("CEP.BuscarPorCEP(01310100)");
  EXPECT_TRUE(erro.starts_with("Ocorreu o seguinte erro ao consumir o WebService dos correios:\n  - ")) << erro;
}

}  // namespace
}  // namespace vero::services
