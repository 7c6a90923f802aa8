#include <chrono>
#include <cstdio>
#include <ctime>
#include <regex>
#include <string>

#include "NFeSefaz.h"
#include "RespostasSemMensagem.h"
#include "RespostaSemLimite.h"

namespace vero::monitor::caixapreta {
namespace {

// The NFE family over TCP, against the stand-in of the tax authorities
// named by a service-table file; the certificate comes with
// NFE.SetCertificado, as a client would set it.
class NFe : public NFeSefaz {
 protected:
  // The saved-answer line must name a file that exists and holds the
  // receipt's answer; it is replaced by a mark, since the name is a time
  // stamp.
  std::string ArquivoSalvo(const std::string& texto) {
    static const std::regex arquivo("Arquivo=([^\r\x03]*-pro-rec\\.xml)");
    std::smatch m;
    if (!std::regex_search(texto, m, arquivo)) return texto;
    EXPECT_TRUE(m[1].str().starts_with(Home() + "salvos/")) << m[1].str();
    EXPECT_NE(LerArquivo(m[1].str()).find("<retConsReciNFe"), std::string::npos) << m[1].str();
    return std::regex_replace(texto, arquivo, "Arquivo=<salvo>");
  }

  // Every date-time the stand-in stamped replaced by a mark.
  static std::string SemHoras(const std::string& texto) {
    static const std::regex hora(R"(\d{2}/\d{2}/\d{4} \d{2}:\d{2}:\d{2})");
    return std::regex_replace(texto, hora, "<hora>");
  }
};

TEST_F(NFe, StatusServicoWithTheCertificateSetOverTCP) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  EXPECT_EQ(Pedir(*c, "NFE.SetCertificado(\"" + vero::testsupport::CertificadoClienteSefaz() + "\",\"" +
                          vero::testsupport::cSenhaClienteSefaz + "\")"),
            "OK: \x03");
  const std::string r = Pedir(*c, "NFE.StatusServico");
  EXPECT_EQ(SemHoras(r), "OK: Servico em Operacao\r\n\r\n[Status]\r\nCStat=107\r\nCUF=35\r\nDhRecbto=<hora>\r\n"
                        "DhRetorno=\r\nMsg=Servico em Operacao\r\nTMed=1\r\nVerAplic=SP_NFE_PL009_V4\r\n"
                        "Versao=4.00\r\nXMotivo=Servico em Operacao\r\nXObs=\r\ntpAmb=2\r\n\x03")
      << r;
  ASSERT_EQ(servidor.Pedidos().size(), 1u);
  EXPECT_TRUE(servidor.Pedidos()[0]["valido"].get<bool>());
}

TEST_F(NFe, SettingsCommandsRefuseWhatIsOutOfRangeAndSaveTheRest) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::pair<std::string, std::string> casos[] = {
      {"NFE.SetAmbiente(3)", "ERRO: Ambiente Inválido: 3\x03"},
      {"NFE.SetformaEmissao(10)", "ERRO: Forma de Emissão Inválida: 10\x03"},
      {"NFE.SetVersaoDF(4)", "ERRO: Versão Inválida.\x03"},
      {"NFE.SetLogoMarca(" + Home() + "nao-existe.bmp)", "ERRO: Arquivo não encontrado.\x03"},
      {"NFE.SetAmbiente(1)", "OK: \x03"},
      {"NFE.SetformaEmissao", "OK: \x03"},
      {"NFE.SetVersaoDF(\"4.00\")", "OK: \x03"},
      {"NFE.SetLogoMarca()", "OK: \x03"},
      {"NFE.Foo", "ERRO: Comando inválido (foo)\x03"},
      // The note is looked for as given, in the saving folder, and there
      // under its key's file name.
      {"NFE.AssinarNFe(nao-ha)", "ERRO: Arquivo nao-ha nao encontrado.\r\nArquivo " + Home() +
                                     "salvos/nao-ha nao encontrado.\r\nArquivo " + Home() +
                                     "salvos/nao-ha-nfe.xml nao encontrado.\x03"},
      {"NFE.ValidarNFe(<a>b</a>)", "ERRO: Erro ao carregar Nota Fiscal\x03"},
  };
  for (const auto& [comando, resposta] : casos) EXPECT_EQ(Pedir(*c, comando), resposta) << comando;
  const std::string ini = LerArquivo(Home() + "VeroRevaruz.ini");
  EXPECT_NE(ini.find("Ambiente=0\r\n"), std::string::npos) << ini;
  EXPECT_NE(ini.find("Versao=4.00\r\n"), std::string::npos) << ini;
  EXPECT_NE(ini.find("FormaEmissaoNFe=0\r\n"), std::string::npos) << ini;
}

// Saving reloads the configuration into the component: after SetAmbiente(1)
// the status request is for production.
TEST_F(NFe, SetAmbienteReachesTheNextRequest) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_EQ(Pedir(*c, "NFE.SetCertificado(\"" + vero::testsupport::CertificadoClienteSefaz() + "\",\"" +
                          vero::testsupport::cSenhaClienteSefaz + "\")"),
            "OK: \x03");
  ASSERT_EQ(Pedir(*c, "NFE.Ambiente := 1"), "OK: \x03");
  // The table names the stand-in for homologation only: the production
  // section is looked for, and nothing is sent.
  const std::string r = Pedir(*c, "NFE.StatusServico");
  EXPECT_TRUE(r.starts_with("ERRO: Sessão \"NFe_SP_P\", não encontrada no arquivo")) << r;
  EXPECT_TRUE(servidor.Pedidos().empty());
}

TEST_F(NFe, GenericDocumentCommandsReachTheComponent) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  EXPECT_EQ(Pedir(*c, "VOZU.SetWebService(SP,3)"), "ERRO: Ambiente Inválido: 3\x03");
  EXPECT_EQ(Pedir(*c, "VOZU.SetWebService(MG,1)"), "OK: WebService configurado MG\x03");
  EXPECT_EQ(Pedir(*c, "NFE.SetTimeZone(2,-03:00)"), "OK: \x03");
  EXPECT_EQ(Pedir(*c, "NFE.SetCertificado(\"" + vero::testsupport::CertificadoClienteSefaz() + "\",\"" +
                          vero::testsupport::cSenhaClienteSefaz + "\")"),
            "OK: \x03");
  const std::string certificados = Pedir(*c, "NFE.ObterCertificados");
  EXPECT_TRUE(certificados.starts_with("OK: ")) << certificados;
  EXPECT_TRUE(certificados.starts_with("OK: 1082E117E4D7811FCA45E4EDA0D757DD498C3F85|06.157.250/0001-16|"))
      << certificados;
  const std::string ini = LerArquivo(Home() + "VeroRevaruz.ini");
  EXPECT_NE(ini.find("UF=MG\r\n"), std::string::npos) << ini;
  EXPECT_NE(ini.find("TimeZoneMode=2\r\nTimeZoneStr=-03:00\r\n"), std::string::npos) << ini;
  // The password is kept enciphered.
  EXPECT_EQ(ini.find(std::string("Senha=") + vero::testsupport::cSenhaClienteSefaz), std::string::npos) << ini;
  EXPECT_NE(ini.find("[Certificado]\r\n"), std::string::npos) << ini;
}

// The queries of the registry, of a receipt and the voiding of a range, in
// INI, against the stand-in; refusals come before any request.
TEST_F(NFe, RegistryReceiptAndVoidingAnswerTheirRecords) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_EQ(Certificado(*c), "OK: \x03");
  struct Caso {
    std::string comando, resposta;
  };
  const Caso casos[] = {
      {"NFE.ConsultaCadastro(SP,06157250000116)",
       "OK: \r\n[ConsultaCadastro]\r\nCNPJ=06157250000116\r\nCPF=\r\nCStat=111\r\nCUF=35\r\nDhRecbto=\r\nIE=\r\n"
       "Msg=\r\nUF=SP\r\nVerAplic=SP_NFE_PL009_V4\r\nVersao=2.00\r\nXMotivo=Consulta cadastro com uma ocorrencia\r\n"
       "dhCons=<hora>\r\ntpAmb=\r\n\r\n[INFCAD001]\r\nCEP=01001000\r\nCNAE=4751201\r\nCNPJ=06157250000116\r\nCPF=\r\n"
       "IE=123456789012\r\nIEAtual=\r\nIEUnica=\r\nUF=SP\r\narquivo=\r\ncMun=3550308\r\ncSit=1\r\ndBaixa=\r\n"
       "dIniAtiv=01/03/2005\r\ndUltSit=10/01/2020\r\nnro=1\r\nxBairro=CENTRO\r\nxCpl=\r\nxFant=\r\nxLgr=RUA TESTE\r\n"
       "xMun=SAO PAULO\r\nxNome=EMPRESA TESTE LTDA\r\nxRegApur=NORMAL - REGIME PERIODICO DE APURACAO\r\n\x03"},
      {"NFE.ReciboNFe(351234567890123)",
       "OK: Lote nao localizado\r\n[Retorno]\r\nCStat=106\r\nCUF=35\r\nVerAplic=SP_NFE_PL009_V4\r\nVersao=4.00\r\n"
       "XMotivo=Lote nao localizado\r\nnRec=351234567890123\r\ntpAmb=2\r\n\r\nArquivo=<salvo>\x03"},
      {"NFE.InutilizarNFe(\"06.157.250/0001-17\",\"Numeracao pulada por erro\",26,55,1,10,12)",
       "ERRO: CNPJ: 06157250000117, inválido.\x03"},
      {"NFE.InutilizarNFe(\"06.157.250/0001-16\",\"Numeracao pulada por erro\",26,55,1,10,12)", ""},
      {"NFE.InutilizarNFe(\"06.157.250/0001-16\",\"Numeracao pulada por erro\",26,55,1,10,12)",
       "ERRO: Rejeicao: Ja existe pedido de Inutilizacao com a mesma faixa de inutilizacao\x03"},
  };
  for (const auto& [comando, resposta] : casos) {
    const std::string r = ArquivoSalvo(SemHoras(Pedir(*c, comando)));
    if (resposta.empty()) {
      // The voided range: its record with the processed document saved.
      EXPECT_TRUE(r.starts_with("OK: Inutilizacao de numero homologado\r\n[Inutilizacao]\r\nCStat=102\r\nCUF=35\r\n"
                                "DhRecbto=<hora>\r\nMsg=Inutilizacao de numero homologado\r\nNProt=1352600"))
          << r;
      const std::smatch m = [&] {
        std::smatch x;
        std::regex_search(r, x, std::regex("NomeArquivo=([^\r]*)\r\n"));
        return x;
      }();
      ASSERT_EQ(m.size(), 2u) << r;
      EXPECT_TRUE(m[1].str().ends_with("-procInutNFe.xml")) << r;
      EXPECT_NE(LerArquivo(m[1].str()).find("<cStat>102</cStat>"), std::string::npos);
      EXPECT_NE(r.find("XMotivo=Inutilizacao de numero homologado\r\nXml=<?xml"), std::string::npos) << r;
      EXPECT_TRUE(r.ends_with("</ProcInutNFe>\r\ntpAmb=2\r\n\x03")) << r;
      continue;
    }
    EXPECT_EQ(r, resposta) << comando;
  }
  // The refused CNPJ reached no service: one registry, one receipt and two
  // voiding requests.
  EXPECT_EQ(servidor.Pedidos().size(), 4u);
}

// The distribution commands: the documents after an NSU as their four
// kinds of items, nothing more to fetch; the refusals; and a saved answer
// read back without the service.
TEST_F(NFe, DistributionAnswersItsItemsAndRefusesABadDocument) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_EQ(Certificado(*c), "OK: \x03");
  const std::string chave = "35261206157250000116550010000000071000000070";
  const std::pair<std::string, std::string> recusas[] = {
      {"NFE.DistribuicaoDFePorChaveNFe(35,," + chave + ")", "ERRO: CNPJ/CPF  inválido.\x03"},
      {"NFE.DistribuicaoDFePorNSU(35,06157250000117,1)", "ERRO: CNPJ/CPF 06157250000117 inválido.\x03"},
      {"NFE.DistribuicaoDFe(35,,,,," + Home() + "nao-ha.xml)",
       "ERRO: Arquivo não encontrado ou inacessível [" + Home() + "nao-ha.xml] \x03"},
  };
  for (const auto& [comando, resposta] : recusas) EXPECT_EQ(Pedir(*c, comando), resposta) << comando;
  EXPECT_TRUE(servidor.Pedidos().empty());

  const std::string r = SemHoras(Pedir(*c, "NFE.DistribuicaoDFePorUltNSU(35,06157250000116,2)"));
  EXPECT_TRUE(r.starts_with("OK: \r\n[DistribuicaoDFe]\r\nCStat=138\r\nCUF=0\r\nDhRecbto=\r\n"
                            "Msg=Documento localizado\r\nVerAplic=1.4.0\r\nVersao=1.01\r\nXMotivo=Documento localizado\r\n"))
      << r;
  EXPECT_NE(r.find("dhResp=<hora>\r\nindCont=0\r\nmaxNSU=000000000000005\r\ntpAmb=2\r\nultNSU=000000000000005\r\n"),
            std::string::npos)
      << r;
  // NSU 3 is a full note, NSU 4 a processed event with its registration;
  // NSU 5 belongs to another family.
  EXPECT_NE(r.find("[ResDFe001]"), std::string::npos) << r;
  EXPECT_EQ(r.find("[ResDFe002]"), std::string::npos) << r;
  for (const char* secao : {"[ProEve001]\r\nCNPJ=11222333000181\r\n", "[InfEve001]\r\n"})
    EXPECT_NE(r.find(secao), std::string::npos) << secao << r;
  EXPECT_NE(r.find("chDFe=" + chave + "\r\ncteChvCte=\r\ncteDhRebcto=\r\ncteDhemi=\r\ncteModal=01\r\ncteNProt=\r\n"
                   "descEvento=Cancelamento\r\ndhEmi=\r\ndhEvento=<hora>\r\n"),
            std::string::npos)
      << r;
  EXPECT_NE(r.find("CStat=135\r\n"), std::string::npos) << r;
  EXPECT_NE(r.find("nProt=135260000000072\r\nnSeqEvento=1\r\nschema=procEventoNFe\r\ntpAmb=2\r\ntpEvento=110111\r\n"),
            std::string::npos)
      << r;

  // More to fetch after NSU 1; the summaries of a note and of an event.
  const std::string p = SemHoras(Pedir(*c, "NFE.DistribuicaoDFePorNSU(35,06157250000116,1)"));
  EXPECT_NE(p.find("indCont=1\r\nmaxNSU=000000000000005\r\ntpAmb=2\r\nultNSU=000000000000001\r\n"), std::string::npos)
      << p;
  EXPECT_NE(p.find("[ResDFe001]\r\nCNPJ=\r\nCNPJCPF=11222333000181\r\n"), std::string::npos) << p;
  EXPECT_NE(p.find("cSitNFe=1\r\nchDFe=" + chave), std::string::npos) << p;
  EXPECT_NE(p.find("nProt=135260000000071\r\nnSeqEvento=0\r\nschema=resNFe\r\ntpAmb=\r\ntpEvento=\r\ntpNF=1\r\n"
                   "vNF=150\r\n"),
            std::string::npos)
      << p;

  // Nothing found: the answer still begins with the line break.
  const std::string nada = SemHoras(Pedir(*c, "NFE.DistribuicaoDFePorChaveNFe(35,11222333000181," + chave + ")"));
  EXPECT_TRUE(nada.starts_with("OK: \r\n[DistribuicaoDFe]\r\nCStat=137\r\n")) << nada;
  EXPECT_TRUE(nada.ends_with("indCont=0\r\nmaxNSU=000000000000000\r\ntpAmb=2\r\nultNSU=000000000000000\r\n\x03"))
      << nada;

}

// The commands that answer without the authority, and the settings they
// save.
TEST_F(NFe, LocalCommandsAnswerTheirValuesAndSaveTheirSettings) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_EQ(Certificado(*c), "OK: \x03");
  GravarArquivo(Home() + "existe.txt", "x");
  const std::pair<std::string, std::string> casos[] = {
      // A published note's key rebuilt from its fields.
      {"NFE.GerarChave(35,92000749,55,1,47428,1,01/08/2018,34128745000152)",
       "OK: 35180834128745000152550010000474281920007498\x03"},
      {"NFE.GerarChave(35,x,55,1,47428,1,01/08/2018,34128745000152)", "ERRO: \"x\" is an invalid integer\x03"},
      // Like VOZU.FilesExists, only with remote commands.
      {"NFE.FileExists(" + Home() + "existe.txt)", "ERRO: Comandos Remotos não são permitidos\x03"},
      {"NFE.FileExists(" + Home() + "nao.txt)", "ERRO: Comandos Remotos não são permitidos\x03"},
      {"NFE.SetModeloDF(59)", "ERRO: Modelo Inválido: 59\x03"},
      {"NFE.SetModeloDF", "ERRO: Modelo Inválido: 2\x03"},
      {"NFE.ModeloDF := 65", "OK: \x03"},
      {"NFE.SetCSC(CODIGO1,000001)", "OK: \x03"},
      {"NFE.SetToken(CODIGO2)", "OK: \x03"},
      {"NFE.SetIdCSC(000003)", "OK: \x03"},
      {"NFE.SetRespTecnico(7,SEGREDO)", "OK: \x03"},
      {"NFE.SetRespTecnico(,)", "OK: \x03"},
      {"NFE.Foo", "ERRO: Comando inválido (foo)\x03"},
      // The note is looked for as given, in the saving folder, and there
      // under its key's file name.
      {"NFE.AssinarNFe(nao-ha)", "ERRO: Arquivo nao-ha nao encontrado.\r\nArquivo " + Home() +
                                     "salvos/nao-ha nao encontrado.\r\nArquivo " + Home() +
                                     "salvos/nao-ha-nfe.xml nao encontrado.\x03"},
      {"NFE.ValidarNFe(<a>b</a>)", "ERRO: Erro ao carregar Nota Fiscal\x03"},
  };
  for (const auto& [comando, resposta] : casos) EXPECT_EQ(Pedir(*c, comando), resposta) << comando;
  const std::string ini = LerArquivo(Home() + "VeroRevaruz.ini");
  EXPECT_NE(ini.find("IdToken=000003\r\nToken=CODIGO2\r\n"), std::string::npos) << ini;
  // The identifier stays, the code empties.
  EXPECT_NE(ini.find("CSRT=\r\nidCSRT=7\r\n"), std::string::npos) << ini;
  const std::string data = Pedir(*c, "NFE.DataVencimentoCertificado");
  EXPECT_TRUE(std::regex_match(data, std::regex(R"(OK: \d{2}/\d{2}/\d{4}\x03)"))) << data;
  EXPECT_EQ(Pedir(*c, "NFE.CertificadoDataVencimento"), data);
  const std::string pasta = Pedir(*c, "NFE.GetPathInu");
  EXPECT_TRUE(pasta.starts_with("OK: " + Home() + "Arqs/")) << pasta;
  EXPECT_TRUE(pasta.ends_with("/Inu\x03")) << pasta;
}

// The registry answer once as XML.
TEST_F(NFe, RegistryRecordInXML) {
  auto c = Iniciar("TipoResposta=1\r\n");
  ASSERT_TRUE(c);
  ASSERT_EQ(Certificado(*c), "OK: \x03");
  const std::string r = SemHoras(Pedir(*c, "NFE.ConsultaCadastro(SP,123456789012,1)"));
  EXPECT_TRUE(r.starts_with("OK: \r\n<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ConsultaCadastro><CNPJ/><CPF/>"
                            "<CStat>111</CStat><CUF>35</CUF><DhRecbto/><IE>123456789012</IE><Itens><INFCAD001>"))
      << r;
  EXPECT_NE(r.find("<INFCAD001><CEP>01001000</CEP><CNAE>4751201</CNAE><CNPJ>06157250000116</CNPJ>"), std::string::npos)
      << r;
}

// The receipt answer once as JSON.
TEST_F(NFe, ReceiptRecordInJSON) {
  auto c = Iniciar("TipoResposta=2\r\n");
  ASSERT_TRUE(c);
  ASSERT_EQ(Certificado(*c), "OK: \x03");
  EXPECT_EQ(ArquivoSalvo(Pedir(*c, "NFE.ReciboNFe(351234567890123)")),
            "OK: Lote nao localizado\r\n{ \"Retorno\" : { \"CStat\" : 106, \"CUF\" : 35, \"VerAplic\" : "
            "\"SP_NFE_PL009_V4\", \"Versao\" : \"4.00\", \"XMotivo\" : \"Lote nao localizado\", \"nRec\" : "
            "\"351234567890123\", \"tpAmb\" : \"2\" } }\r\nArquivo=<salvo>\x03");
}

// ---- answers checked against the request ----

// Two notes authorised, the second cancelled; a query for the first that
// the authority answers with the second's situation is an error.
TEST_F(NFe, AQueryAnsweredForAnotherNoteIsAnError) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_EQ(Certificado(*c), "OK: \x03");
  auto autorizada = [&](int nNF) {
    GravarArquivo(Home() + "nota" + std::to_string(nNF) + ".txt", NotaTXT(nNF));
    const std::string criada = Pedir(*c, "NFE.CriarNFeSEFAZ(" + Home() + "nota" + std::to_string(nNF) + ".txt)");
    EXPECT_TRUE(criada.starts_with("OK: ")) << criada;
    const std::string arquivo = criada.substr(4, criada.size() - 5);
    const std::string enviada = Pedir(*c, "NFE.EnviarNFe(" + arquivo + ",0,0,0,,1)");
    EXPECT_NE(enviada.find("CStat=100"), std::string::npos) << enviada;
    return std::filesystem::path(arquivo).filename().string().substr(0, 44);
  };
  const std::string a = autorizada(71);
  const std::string b = autorizada(72);
  const std::string cancelada = Pedir(*c, "NFE.CancelarNFe(" + b + ",\"Cancelamento por erro de digitacao\")");
  ASSERT_NE(cancelada.find("CStat=135"), std::string::npos) << cancelada;

  servidor.DefinirFalhas({{"nfeconsultaprotocolo4", {{"modo", "outraChave"}, {"chave", b}}}});
  EXPECT_EQ(Pedir(*c, "NFE.ConsultarNFe(" + a + ")"),
            "ERRO: Resposta de outro documento: chave pedida " + a + ", chave recebida " + b + ".\x03");
  // The monitor keeps serving, and the right answer is taken.
  servidor.DefinirFalhas(nlohmann::json::object());
  const std::string certa = Pedir(*c, "NFE.ConsultarNFe(" + a + ")");
  EXPECT_TRUE(certa.starts_with("OK: Autorizado o uso da NF-e\r\n[Consulta]\r\nCStat=100\r\nCUF=35\r\nChNFe=" + a))
      << certa;
}

TEST_F(NFe, AReceiptAnsweredForAnotherBatchIsAnError) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_EQ(Certificado(*c), "OK: \x03");
  servidor.DefinirFalhas({{"nferetautorizacao4", {{"modo", "outroRecibo"}, {"recibo", "359999999999999"}}}});
  EXPECT_EQ(Pedir(*c, "NFE.ReciboNFe(351234567890123)"),
            "ERRO: Resposta de outro lote: recibo pedido 351234567890123, recibo recebido 359999999999999.\x03");
}

// ---- the status time on hosts of other zones ----

// Now in Brasília time, as the authority writes it, and as the monitor
// prints it.
struct AgoraEmBrasilia {
  std::string iso, impresso;
};
AgoraEmBrasilia Brasilia() {
  const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()) - 3 * 3600;
  std::tm campos{};
  gmtime_r(&t, &campos);
  char iso[32], impresso[32];
  std::strftime(iso, sizeof iso, "%Y-%m-%dT%H:%M:%S-03:00", &campos);
  std::strftime(impresso, sizeof impresso, "%d/%m/%Y %H:%M:%S", &campos);
  return {iso, impresso};
}

class NFeFuso : public NFe, public ::testing::WithParamInterface<const char*> {};

// The shared authority of Rio Grande do Sul gets its hour corrected only
// when its instant is off: a right time stays right whatever the host's
// zone.
TEST_P(NFeFuso, StatusTimeOfTheSharedAuthorityStaysTheAnswers) {
  std::string tabela = servidor.TabelaServicos();
  for (size_t p = tabela.find("/ws/NFeStatusServico4.asmx"); p != std::string::npos;
       p = tabela.find("/ws/NFeStatusServico4.asmx", p + 40))
    tabela.replace(p, 0, "/svrs.rs.gov.br");
  GravarArquivo(Home() + "servicos.ini", tabela);
  Programa().Ambiente("TZ", GetParam());
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_EQ(Certificado(*c), "OK: \x03");

  // The monitor runs in the zone asked for: its clock reads that zone's time.
  const std::time_t agora = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  const long deslocamento = std::string(GetParam()) == "UTC" ? 0 : -3 * 3600;
  const std::string relogio = Pedir(*c, "VOZU.DataHora");
  std::tm lido{};
  ASSERT_NE(strptime(relogio.c_str(), "OK: %d/%m/%Y %H:%M:%S", &lido), nullptr) << relogio;
  EXPECT_LE(std::labs(static_cast<long>(timegm(&lido) - agora) - deslocamento), 120) << relogio;

  const AgoraEmBrasilia resposta = Brasilia();
  servidor.DefinirFalhas({{"nfestatusservico4", {{"modo", "dhRecbto"}, {"texto", resposta.iso}}}});
  const std::string r = Pedir(*c, "NFE.StatusServico");
  EXPECT_NE(r.find("\r\nDhRecbto=" + resposta.impresso + "\r\n"), std::string::npos) << resposta.iso << "\n" << r;
  const auto pedidos = servidor.Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_NE(pedidos[0]["caminho"].get<std::string>().find("/svrs.rs.gov.br/"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Fusos, NFeFuso, ::testing::Values("UTC", "America/Sao_Paulo"), [](const auto& info) {
  return std::string(info.param) == "UTC" ? std::string("UTC") : std::string("SaoPaulo");
});

// Every NF-e service the commands reach, answered with what is not its
// message: ERRO naming what was missing.
TEST_F(NFe, AnswersThatAreNotTheServicesMessageEndInErro) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_EQ(Certificado(*c), "OK: \x03");
  GravarArquivo(Home() + "nota81.txt", NotaTXT(81));
  const std::string criada = Pedir(*c, "NFE.CriarNFeSEFAZ(" + Home() + "nota81.txt)");
  ASSERT_TRUE(criada.starts_with("OK: ")) << criada;
  const std::string arquivo = criada.substr(4, criada.size() - 5);
  const std::string chave = std::filesystem::path(arquivo).filename().string().substr(0, 44);
  GravarArquivo(Home() + "cce.ini", "[EVENTO]\r\nidLote=7\r\n[EVENTO001]\r\nchNFe=" + chave +
                                        "\r\ncOrgao=35\r\nCNPJ=06157250000116\r\ndhEvento=01/01/2026 10:00:00\r\n"
                                        "tpEvento=110110\r\nnSeqEvento=1\r\n"
                                        "xCorrecao=Correcao do endereco do destinatario\r\n");
  ConferirRespostasSemMensagem(
      servidor,
      {{"nfestatusservico4", "NFE.StatusServico"},
       {"nfeconsultaprotocolo4", "NFE.ConsultarNFe(" + chave + ")"},
       {"nferecepcaoevento4", "NFE.CartaDeCorrecao(" + Home() + "cce.ini)"},
       {"nfeinutilizacao4", "NFE.InutilizarNFe(\"06.157.250/0001-16\",\"Numeracao pulada por erro\",26,55,1,60,62)"},
       {"cadconsultacadastro4", "NFE.ConsultaCadastro(SP,06157250000116)"},
       {"nfedistribuicaodfe", "NFE.DistribuicaoDFePorUltNSU(35,06157250000116,0)"},
       {"nfeautorizacao4", "NFE.EnviarNFe(" + arquivo + ",0,0,0,,1)"}},
      [&](const std::string& comando) { return Pedir(*c, comando); }, "NFE.Versao");
}

// A service that answers without end or with 100 MB, under a bound set in
// the program's file: ERRO naming that bound, and the program serving on.
TEST_F(NFe, EndlessOrHugeAnswersEndInErroAtTheConfiguredBound) {
  auto c = Iniciar("TamanhoMaximoResposta=1048576\r\n");
  ASSERT_TRUE(c);
  ASSERT_EQ(Certificado(*c), "OK: \x03");
  const auto falhas = [&](const nlohmann::json& f) { servidor.DefinirFalhas(f); };
  const auto pedir = [&](const std::string& comando) { return Pedir(*c, comando, 90000ms); };
  ConferirRespostasSemLimite(falhas, Programa(), Home(), "nfestatusservico4", pedir, "NFE.StatusServico", 1048576);
  EXPECT_EQ(Chave(Pedir(*c, "NFE.StatusServico"), "CStat"), "107");
}

}  // namespace
}  // namespace vero::monitor::caixapreta
