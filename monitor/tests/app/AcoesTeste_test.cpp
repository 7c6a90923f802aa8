// The test buttons of the look-up, e-mail, postal and NCM pages and the
// issuer's address look-ups, driven through the controls against the HTTP
// stand-in and the local SMTP server: the request sent and the text shown.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "JanelaTeste.h"
#include "services/cep/ZaduZEV.h"
#include "services/cnpj/DudaRirurizaZEZI.h"
#include "foundation/runtime/EventLoop.h"
#include "services/ibge/VozuIBGE.h"
#include "services/ncm/VozuNCMs.h"
#include "services/sedex/VozuSedex.h"
#include "services/tests/comum/ServidorHttp.h"
#include "services/tests/mail/ServidorSmtp.h"
#include "testsupport/CacheIBGE.h"
#include "testsupport/PortaLivre.h"

namespace vero::monitor {
namespace {

using vero::services::teste::ServidorHttp;

class THostAcoes : public teste::THostGravador {
 public:
  std::deque<std::optional<std::string>> Entradas;
  bool InputQuery(const std::string&, const std::string&, bool, std::string& valor) override {
    if (Entradas.empty()) return false;
    const std::optional<std::string> r = Entradas.front();
    Entradas.pop_front();
    if (!r) return false;
    valor = *r;
    return true;
  }
};

class AcoesTeste : public teste::JanelaTeste {
 protected:
  void SetUp() override {
    JanelaTeste::SetUp();
    fServidor = std::make_unique<ServidorHttp>(fPasta);
    ASSERT_GT(fServidor->Porta(), 0);
    vero::services::RedirecionarHostsCEP(fServidor->Base());
    vero::services::RedirecionarHostsCNPJ(fServidor->Base());
    vero::services::RedirecionarHostIBGE(fServidor->Base());
    vero::services::RedirecionarHostsSedex(fServidor->Base());
    vero::services::RedirecionarHostNCM(fServidor->Base());
  }
  void TearDown() override {
    vero::services::RedirecionarHostsCEP("");
    vero::services::RedirecionarHostsCNPJ("");
    vero::services::RedirecionarHostIBGE("");
    vero::services::RedirecionarHostsSedex("");
    vero::services::RedirecionarHostNCM("");
    fJanela.reset();
    fServidor.reset();
    JanelaTeste::TearDown();
  }
  // The window loaded from the INI text.
  TFrmVeroRevaruz& J(const std::string& ini = "") {
    if (!fJanela) {
      EscreverIni(ini);
      fJanela = std::make_unique<TFrmVeroRevaruz>(fAcoes);
      fJanela->Timer1().SetEnabled(false);
      fJanela->CarregarConfiguracao(true);
    }
    return *fJanela;
  }
  template <class T>
  T& C(const char* nome) {
    return J().Controles().Obter<T>(nome);
  }
  // The only box shown since the last call.
  std::string Caixa(const char* titulo = nullptr) {
    EXPECT_EQ(fAcoes.Caixas.size(), 1u);
    if (fAcoes.Caixas.empty()) return {};
    const teste::TCaixa c = fAcoes.Caixas.back();
    fAcoes.Caixas.clear();
    if (titulo) { EXPECT_EQ(c.Titulo, titulo); }
    return c.Texto;
  }
  std::string Erro(void (TFrmVeroRevaruz::*acao)()) {
    try {
      (J().*acao)();
    } catch (const std::exception& e) {
      return e.what();
    }
    return "(nenhum erro)";
  }

  THostAcoes fAcoes;
  std::unique_ptr<ServidorHttp> fServidor;
};

TEST_F(AcoesTeste, PostalCodeTestShowsEveryAddressFound) {
  J();
  fServidor->Responder(
      {{"GET", "/?cep=01310100&formato=string&chave=k%201", 200,
        "lixo&cep=01310-100&uf=SP&cidade=São Paulo&bairro=Bela Vista&tipo_logradouro=Avenida&logradouro=Paulista"
        "&complemento=&ibge_municipio_verificador=3550308&resultado=1&resultado_txt=sucesso"},
       {"GET", "/web_cep.php?cep=99999999&formato=xml", 200,
        "<?xml version=\"1.0\"?><webservicecep><resultado>0</resultado></webservicecep>"}});
  C<TComboBox>("cbCEPWebService").SetItemIndex(1);
  C<TEdit>("edCEPChaveBuscarCEP").SetText("k 1");
  C<TEdit>("edCEPTestar").SetText("01310-100");
  C<TButton>("bCEPTestar").Click();
  EXPECT_EQ(Caixa(),
            "1 Endereço(s) encontrado(s)\r\n\r\nCEP: 01310-100\r\nLogradouro: Avenida Paulista\r\nComplemento: \r\n"
            "Bairro: Bela Vista\r\nMunicipio: São Paulo - IBGE: 3550308\r\nUF: SP - IBGE: 35\r\n\r\n");

  C<TComboBox>("cbCEPWebService").SetItemIndex(3);
  C<TEdit>("edCEPTestar").SetText("99999999");
  C<TButton>("bCEPTestar").Click();
  EXPECT_EQ(Caixa(), "Nenhum Endereço encontrado");
}

// Only the providers that need one take the key field.
TEST_F(AcoesTeste, PostalCodeProviderEnablesTheKey) {
  auto& chave = C<TEdit>("edCEPChaveBuscarCEP");
  for (int item : {0, 1, 2, 3, 10}) {
    C<TComboBox>("cbCEPWebService").SetItemIndex(item);
    EXPECT_EQ(chave.Enabled(), item == 1 || item == 2) << item;
    EXPECT_EQ(static_cast<int>(J().Componente<vero::services::TZaduZEV>("CEP")->WebService()), item);
  }
}

TEST_F(AcoesTeste, CityTestByCodeOrNameFromTheCache) {
  std::ofstream(Pasta() + "VozuIBGE.txt", std::ios::binary) << vero::testsupport::TextoCacheIBGE();
  J();
  C<TEdit>("edIBGECodNome").SetText("3550308");
  C<TButton>("bIBGETestar").Click();
  EXPECT_EQ(Caixa(),
            "1 Cidade(s) encontrada(s)\r\n\r\nCod UF: 35\r\nUF: SP\r\nCod.Município: 3550308\r\nMunicípio: São "
            "Paulo\r\nÁrea: 1521,20\r\n\r\n");
  // Not a positive number: searched as a name.
  C<TEdit>("edIBGECodNome").SetText("Curitiba");
  C<TButton>("bIBGETestar").Click();
  EXPECT_EQ(Caixa(),
            "1 Cidade(s) encontrada(s)\r\n\r\nCod UF: 41\r\nUF: PR\r\nCod.Município: 4106902\r\nMunicípio: "
            "Curitiba\r\nÁrea: 434,89\r\n\r\n");
  C<TEdit>("edIBGECodNome").SetText("0");
  C<TButton>("bIBGETestar").Click();
  EXPECT_EQ(Caixa(), "Nenhuma Cidade encontrada");
}

std::string BrasilAPI() {
  return R"({"razao_social":"EMPRESA TESTE LTDA","cnpj":"11222333000181","nome_fantasia":"",)"
         R"("data_inicio_atividade":"2005-03-02","porte":"MICRO EMPRESA","cnae_fiscal":6201501,)"
         R"("cnae_fiscal_descricao":"Desenvolvimento","cnaes_secundarios":[{"codigo":6202300,"descricao":"Licenciamento"}],)"
         R"("descricao_identificador_matriz_filial":"MATRIZ","descricao_tipo_de_logradouro":"AVENIDA",)"
         R"("logradouro":"PAULISTA","numero":"1000","complemento":"","cep":1310100,"bairro":"BELA VISTA",)"
         R"("municipio":"SAO PAULO","codigo_municipio_ibge":3550308,"uf":"SP","descricao_situacao_cadastral":"ATIVA",)"
         R"("data_situacao_cadastral":"2005-11-03","codigo_natureza_juridica":2062,"capital_social":1500.5,)"
         R"("ddd_telefone_1":"1133334444","opcao_pelo_simples":true,"data_opcao_pelo_simples":"2010-01-01",)"
         R"("opcao_pelo_mei":false,"data_opcao_pelo_mei":null})";
}

TEST_F(AcoesTeste, CompanyTestNeedsAProviderAndShowsTheRegistry) {
  J();
  C<TComboBox>("cbxConsCNPJProvedor").SetItemIndex(0);
  C<TEdit>("edtConsCNPJ").SetText("11222333000181");
  EXPECT_EQ(Erro(&TFrmVeroRevaruz::btnConsCNPJClick), "Nenhum provedor Selecionado!");
  EXPECT_TRUE(fServidor->Pedidos().empty());
  EXPECT_TRUE(fAcoes.Caixas.empty());

  fServidor->Responder({{"GET", "/api/cnpj/v1/11222333000181", 200, BrasilAPI(), "application/json"}});
  C<TComboBox>("cbxConsCNPJProvedor").SetItemIndex(1);
  J().btnConsCNPJClick();
  const std::string texto = Caixa();
  EXPECT_TRUE(texto.starts_with("EmpresaTipo: MATRIZ\r\nRazaoSocial: EMPRESA TESTE LTDA\r\nPorte      : "))
      << texto;
  for (const char* linha : {"\r\nAbertura   : 02/03/2005\r\n", "\r\nNumero     : 1000\r\n", "\r\nUF         : SP\r\n",
                            "\r\nIE         : "})
    EXPECT_NE(texto.find(linha), std::string::npos) << linha << "\n" << texto;
  // The secondary activities follow the last line, one each.
  const size_t cnae2 = texto.find("\r\nCNAE2      : ");
  ASSERT_NE(cnae2, std::string::npos) << texto;
  EXPECT_GT(cnae2, texto.find("\r\nIE         : "));
  EXPECT_FALSE(texto.ends_with("\r\n"));
}

// The issuer's address from the postal-code look-up: street, district,
// formatted code, state and city code, then the focus on the number.
TEST_F(AcoesTeste, IssuerAddressFromThePostalCode) {
  std::ofstream(Pasta() + "VozuIBGE.txt", std::ios::binary) << vero::testsupport::TextoCacheIBGE();
  J("[CEP]\r\nWebService=1\r\nChave_BuscarCEP=k1\r\n");
  fServidor->Responder(
      {{"GET", "/?cep=01310100&formato=string&chave=k1", 200,
        "&cep=01310100&uf=SP&cidade=São Paulo&bairro=Bela Vista&tipo_logradouro=Avenida&logradouro=Paulista"
        "&complemento=lado par&ibge_municipio_verificador=3550308&resultado=1"}});
  C<TEdit>("edtBOLNumero").SetText("");
  C<TEdit>("edtBOLCEP").SetText("01310100");
  C<TButton>("sbConsultaCEP").Click();
  EXPECT_EQ(C<TEdit>("edtBOLLogradouro").Text(), "Avenida Paulista");
  EXPECT_EQ(C<TEdit>("edtBOLBairro").Text(), "Bela Vista");
  EXPECT_EQ(C<TEdit>("edtBOLCEP").Text(), "01310-100");
  EXPECT_EQ(C<TEdit>("edtBOLComplemento").Text(), "lado par");
  EXPECT_EQ(C<TComboBox>("cbxBOLUF").Text(), "SP");
  EXPECT_EQ(C<TLabel>("edtBOLCodCidade").Text(), "3550308");
  // The state's cities, the address's one chosen.
  EXPECT_EQ(C<TComboBox>("cbxEmitCidade").Text(), "São Paulo");
  EXPECT_FALSE(C<TImage>("imgErrCidade").Visible());
  EXPECT_EQ(J().Focado(), &C<TEdit>("edtBOLNumero"));

  // Nothing found: every field as it was.
  fServidor->Responder({{"GET", "/?cep=99999999&formato=string&chave=k1", 200, "&resultado=0"}});
  C<TEdit>("edtBOLCEP").SetText("99999-999");
  C<TButton>("sbConsultaCEP").Click();
  EXPECT_EQ(C<TEdit>("edtBOLLogradouro").Text(), "Avenida Paulista");
  EXPECT_EQ(C<TEdit>("edtBOLCEP").Text(), "99999-999");
}

TEST_F(AcoesTeste, IssuerFromTheCompanyLookUp) {
  std::ofstream(Pasta() + "VozuIBGE.txt", std::ios::binary) << vero::testsupport::TextoCacheIBGE();
  J("[ConsultaCNPJ]\r\nProvedor=1\r\n");
  fServidor->Responder({{"GET", "/api/cnpj/v1/11222333000181", 200, BrasilAPI(), "application/json"}});
  C<TComboBox>("cbxBOLF_J").SetItemIndex(1);
  C<TEdit>("edtBOLCNPJ").SetText("11222333000181");
  ASSERT_TRUE(C<TButton>("sbConsultaCNPJBoleto").Visible());
  C<TButton>("sbConsultaCNPJBoleto").Click();
  EXPECT_EQ(C<TEdit>("edtBOLRazaoSocial").Text(), "EMPRESA TESTE LTDA");
  EXPECT_EQ(C<TEdit>("edtBOLNumero").Text(), "1000");
  EXPECT_EQ(C<TEdit>("edtBOLBairro").Text(), "BELA VISTA");
  EXPECT_EQ(C<TComboBox>("cbxBOLUF").Text(), "SP");
  EXPECT_EQ(C<TLabel>("edtBOLCodCidade").Text(), "3550308");
  // The city is found by its code among the state's.
  EXPECT_EQ(C<TComboBox>("cbxEmitCidade").Text(), "São Paulo");
  EXPECT_NE(C<TEdit>("edtBOLLogradouro").Text().find("PAULISTA"), std::string::npos);
}

// The issuer's state asks the locality service for its cities as the
// configuration loads; the load does not wait for it. The list fills when
// the answer comes, the configured city chosen; a service out of reach is
// one log line, and the status bar never says "Exception".
TEST_F(AcoesTeste, TheLoadFetchesTheStatesCitiesInTheBackground) {
  const std::string ini = "[BOLETO]\r\nUF=SP\r\nCidade=São Paulo\r\nCodCidade=3550308\r\n";
  {
    SCOPED_TRACE("cities in the cache file");
    std::ofstream(Pasta() + "VozuIBGE.txt", std::ios::binary) << vero::testsupport::TextoCacheIBGE();
    J(ini);
    auto& cidades = C<TComboBox>("cbxEmitCidade");
    ASSERT_TRUE(vero::rtl::EventLoop::Main().WaitFor([&] { return cidades.Items().Count() > 0; },
                                                       std::chrono::seconds(30)));
    EXPECT_EQ(cidades.Items().Count(), 2);
    EXPECT_EQ(cidades.Text(), "São Paulo");
    EXPECT_EQ(C<TLabel>("edtBOLCodCidade").Text(), "3550308");
    EXPECT_FALSE(C<TImage>("imgErrCidade").Visible());
    EXPECT_NE(C<TStatusBar>("StatusBar1").Panel(0), "Exception");
  }
  fJanela.reset();
  {
    SCOPED_TRACE("service out of reach");
    std::filesystem::remove(Pasta() + "VozuIBGE.txt");
    vero::services::RedirecionarHostIBGE("http://127.0.0.1:" + std::to_string(vero::testsupport::PortaLivre()));
    J(ini);
    const std::string inicio = "Lista de cidades da UF 35 não obtida: ";
    auto linha = [&]() -> std::optional<std::string> {
      for (const std::string& l : LinhasLog())
        if (l.rfind(inicio, 0) == 0) return l;
      return std::nullopt;
    };
    ASSERT_TRUE(vero::rtl::EventLoop::Main().WaitFor([&] { return linha().has_value(); }, std::chrono::seconds(60)));
    EXPECT_GT(linha()->size(), inicio.size());
    // The service's several lines made one: the file's line after it is
    // the next stamped entry, or there is none.
    const auto bruto = Linhas(J().ArqLog());
    const auto it = std::find_if(bruto.begin(), bruto.end(),
                                 [&](const std::string& l) { return l.find(inicio) != std::string::npos; });
    ASSERT_NE(it, bruto.end());
    EXPECT_TRUE(it + 1 == bruto.end() || ((it + 1)->size() >= 22 && (it + 1)->compare(19, 3, " - ") == 0))
        << *(it + 1);
    EXPECT_NE(C<TStatusBar>("StatusBar1").Panel(0), "Exception");
    EXPECT_EQ(C<TComboBox>("cbxEmitCidade").ItemIndex(), -1);
    EXPECT_EQ(C<TLabel>("edtBOLCodCidade").Text(), "3550308");
  }
}

class EmailTeste : public AcoesTeste {
 protected:
  void Preencher(int porta) {
    C<TEdit>("edEmailNome").SetText("Loja Vero");
    C<TEdit>("edEmailEndereco").SetText("loja@vero.test");
    C<TEdit>("edEmailHost").SetText("127.0.0.1");
    // The page marks keep the test button off without a user and password.
    C<TEdit>("edEmailUsuario").SetText("loja");
    C<TEdit>("edEmailSenha").SetText("segredo");
    C<TSpinEdit>("edEmailPorta").SetValue(porta);
    C<TComboBox>("cbEmailCodificacao").SetText("UTF_8");
  }
  void Liberados() {
    EXPECT_TRUE(C<TButton>("bEmailTestarConf").Enabled());
    EXPECT_TRUE(C<TButton>("bConfig").Enabled());
    EXPECT_TRUE(C<TButton>("bCancelar").Enabled());
    EXPECT_FALSE(C<TProgressBar>("pbEmailTeste").Visible());
  }
};

TEST_F(EmailTeste, RefusesBeforeTouchingTheServer) {
  vero::services::teste::ServidorSmtp smtp(fPasta / "smtp", {});
  J();
  Preencher(smtp.Porta());
  const struct {
    const char* Controle;
    const char* Valor;
    const char* Aviso;
  } casos[] = {
      {"edEmailEndereco", "  ", "O endereço de E-mail informado não é Válido ou não foi Preenchido"},
      {"edEmailEndereco", "loja@", "O endereço de E-mail informado não é Válido ou não foi Preenchido"},
      {"edEmailHost", " ", "Host SMTP não informado"},
      {"edEmailPorta", "0", "A Porta SMTP informada não é Válida"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Valor);
    Preencher(smtp.Porta());
    if (auto* e = dynamic_cast<TEdit*>(J().Controles().Encontrar(c.Controle))) e->SetText(c.Valor);
    if (auto* s = dynamic_cast<TSpinEdit*>(J().Controles().Encontrar(c.Controle))) s->SetValue(0);
    C<TButton>("bEmailTestarConf").Click();
    EXPECT_EQ(Caixa("Atenção"), c.Aviso);
    EXPECT_EQ(J().Focado(), J().Controles().Encontrar(c.Controle));
  }
  EXPECT_EQ(smtp.Quantas(), 0);
}

// Sent to the sender's own address at once, also with the background option
// on: the success box comes after the message is with the server.
TEST_F(EmailTeste, SendsTheTestMessageToTheSender) {
  vero::services::teste::ServidorSmtp smtp(fPasta / "smtp", {});
  J();
  Preencher(smtp.Porta());
  C<TCheckBox>("cbEmailThread").SetChecked(true);
  C<TButton>("bEmailTestarConf").Click();
  EXPECT_EQ(Caixa("EMAIL"), "Email enviado com sucesso");
  ASSERT_TRUE(smtp.Recebida(1, std::chrono::milliseconds(0)));
  const std::string envelope = smtp.Envelope(1);
  EXPECT_NE(envelope.find("loja@vero.test"), std::string::npos) << envelope;
  const std::string arvore = smtp.Arvore(1);
  EXPECT_NE(arvore.find("VeroRevaruz : Teste de Configuração de Email"), std::string::npos) << arvore;
  EXPECT_NE(arvore.find("text/html"), std::string::npos) << arvore;
  Liberados();
}

// A failed send shows nothing and leaves no answer on a channel; the
// buttons come back.
TEST_F(EmailTeste, AFailedSendIsDroppedWithoutABox) {
  J();
  const int semServidor = vero::testsupport::PortaLivre();
  for (bool fundo : {false, true}) {
    SCOPED_TRACE(fundo);
    Preencher(semServidor);
    C<TCheckBox>("cbEmailThread").SetChecked(fundo);
    C<TButton>("bEmailTestarConf").Click();
    EXPECT_TRUE(fAcoes.Caixas.empty());
    Liberados();
  }
}

TEST_F(AcoesTeste, FreightTestShowsAndLogsThePrice) {
  J("[VeroRevaruz]\r\nGravar_Log=1\r\nArquivo_Log=LOG.TXT\r\n");
  fServidor->Responder({{"GET", "/ws/json-frete/01310100/13010001/12000/10/11/16/", 200,
                         R"({"valorpac":"25,30","prazopac":"5","valorsedex":"40.10","prazosedex":"2 dias"})"}});
  C<TComboBox>("cbxSedexServico").SetItemIndex(1);
  for (auto [nome, valor] : {std::pair{"edtSedexCEPOrigem", "01310-100"}, std::pair{"edtSedexCEPDestino", "13010-001"},
                             std::pair{"edtSedexPeso", "12"}, std::pair{"edtSedexAltura", "10"},
                             std::pair{"edtSedexLargura", "11"}, std::pair{"edtSedexComprimento", "16"},
                             std::pair{"edtSedexDiametro", "x"}, std::pair{"edtSedexValorDeclarado", ""}})
    C<TEdit>(nome).SetText(valor);
  C<TButton>("bSedexTestar").Click();
  const std::string texto = Caixa("Consultar");
  EXPECT_TRUE(texto.starts_with("CodigoServico: \r\nValor: 40.1\r\nPrazoEntrega: 2\r\nValorSemAdicionais: 0\r\n"))
      << texto;
  EXPECT_TRUE(texto.ends_with("Erro: 0\r\nMsgErro: \r\n")) << texto;
  ASSERT_EQ(fServidor->Pedidos().size(), 1u);
  const std::string log = Ler(J().ArqLog());
  EXPECT_NE(log.find("Valor: 40.1"), std::string::npos) << log;
}

const char* kPaginaRastreio =
    "<html><body><ul>\n"
    "<li><b>Data  : 15/03/2024 | Hora: 10:30</li>\n"
    "<li>Local: CTCE Sao Paulo - SP</li>\n"
    "<li>Status: <b>Objeto postado</b></li>\n"
    "</ul></body></html>\n";

TEST_F(AcoesTeste, TrackingAsksForTheCodeAndShowsTheEvents) {
  J();
  fServidor->Responder(
      {{"GET", "/detalhes.php?P_COD_UNI=AA123456789BR", 200, kPaginaRastreio, "text/html; charset=utf-8"}});
  // Cancelled: nothing asked of the service.
  fAcoes.Entradas.push_back(std::nullopt);
  C<TButton>("bSedexRastrear").Click();
  EXPECT_TRUE(fServidor->Pedidos().empty());
  EXPECT_TRUE(fAcoes.Caixas.empty());

  fAcoes.Entradas.push_back("AA123456789BR");
  J().bSedexRastrearClick();
  EXPECT_TRUE(Caixa("Rastrear").starts_with("Data Hora: 15/03/2024 10:30:00\r\nLocal: "));

  // A failure of the look-up comes back under the tracking's own words.
  fServidor->Responder({});
  fAcoes.Entradas.push_back("AA123456789BR");
  const std::string erro = Erro(&TFrmVeroRevaruz::bSedexRastrearClick);
  EXPECT_TRUE(erro.starts_with("Falha na conexão para Rastreio\r\n")) << erro;
  EXPECT_TRUE(fAcoes.Caixas.empty());
}

const char* kCacheNCM =
    R"({"Data_Ultima_Atualizacao_NCM":"15/03/2024","Nomenclaturas":[)"
    R"({"Codigo":"8471.30.12","Descricao":"Computadores portáteis","Data_Inicio":"01/04/2022",)"
    R"("Data_Fim":"31/12/9999","Tipo_Ato_Ini":"Res","Numero_Ato_Ini":"5","Ano_Ato_Ini":2022}]})";

TEST_F(AcoesTeste, NCMTestValidatesAgainstTheTable) {
  std::filesystem::create_directories(Pasta() + "ncm");
  std::ofstream(Pasta() + "ncm/VozuNCM.json", std::ios::binary) << kCacheNCM;
  J("[NCM]\r\nDirNCMSalvar=" + Pasta() + "ncm\r\nDiasValidadeCache=0\r\n");
  const struct {
    const char* Codigo;
    const char* Texto;
  } casos[] = {{"8471301", "O Codigo NCM deve conter 8 caracteres"},
               {"847130120", "O Codigo NCM deve conter 8 caracteres"},
               {"84713012", "OK: NCM Valido"},
               {"12345678", "Erro: NCM Invalido"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Codigo);
    C<TEdit>("edNCMCodigo").SetText(c.Codigo);
    C<TButton>("btNCMConsultar").Click();
    EXPECT_EQ(Caixa(), c.Texto);
    EXPECT_FALSE(C<TPanel>("pnNCMCarregando").Visible());
    EXPECT_TRUE(C<TEdit>("gbNCMConsultar").Enabled());
  }
  EXPECT_TRUE(fServidor->Pedidos().empty());
}

TEST_F(AcoesTeste, NCMListIsSavedInTheProgramFolderWithoutAFolder) {
  std::ofstream(Pasta() + "VozuNCM.json", std::ios::binary) << kCacheNCM;
  J("[NCM]\r\nDiasValidadeCache=0\r\n");
  C<TEdit>("edNCMDiretorio").SetText("");
  C<TButton>("btNCMSalvarArquivo").Click();
  EXPECT_EQ(Caixa(), "Arquivo com a lista de NCMs salvo em: " + Pasta() + "ListaNCM.csv");
  const std::string lista = Ler(Pasta() + "ListaNCM.csv");
  EXPECT_NE(lista.find("Computadores portáteis"), std::string::npos) << lista;
  EXPECT_NE(lista.find(';'), std::string::npos) << lista;
  EXPECT_FALSE(C<TPanel>("pnNCMCarregando").Visible());

  C<TButton>("btNCMValidadeHelp").Click();
  EXPECT_EQ(Caixa(),
            "Número de dias que o arquivo de NCMs baixado será válido\r\nApós a validade o Download será feito "
            "novamente \r\n(Zero para sempre ler NCMs do Cache local)");
}

}  // namespace
}  // namespace vero::monitor
