// Commands that build a document from an INI, given one that holds none of
// its sections (a system file, or an INI of another kind), and commands
// that turn a document's XML into INI, given a file that holds no such
// document: every family answers an error over TCP, and none makes a
// document of defaults.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "Monitor.h"

namespace vero::monitor::caixapreta {
namespace {

class DocumentoSemSecoes : public CaixaPreta {
 protected:
  std::unique_ptr<Cliente> Iniciar() {
    // A city for the RPS commands, which read an INI only once a provider
    // is chosen.
    GravarArquivo(Home() + "servicos.ini",
                  "[Ginfes]\r\nVersao=3.00\r\n[3000001]\r\nNome=Cidade Teste\r\nUF=PR\r\nProvedor=Ginfes\r\n");
    const int porta = IniTCP("[VozuNFeMonitor]\r\nArquivoWebServicesNFSe=" + Home() + "servicos.ini\r\n[NFSe]\r\n"
                             "CodigoMunicipio=3000001\r\n[eSocial]\r\nIdEmpregador=12345678000195\r\n"
                             "IdTransmissor=12345678000195\r\n[Reinf]\r\nIdContribuinte=12345678000195\r\n"
                             "IdTransmissor=12345678000195\r\n");
    return IniciarConectado(porta);
  }
  static std::string Erro(const std::string& texto) { return "ERRO: " + texto + "\x03"; }
  // No document file of any family was written in the home.
  std::vector<std::string> Documentos() {
    std::vector<std::string> r;
    for (const auto& f : std::filesystem::recursive_directory_iterator(Home()))
      if (f.is_regular_file() && f.path().extension() == ".xml") r.push_back(f.path().string());
    return r;
  }
};

TEST_F(DocumentoSemSecoes, EachFamilysIniCommandsRefuseAnIniWithoutTheirSections) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  // The file's lines hold no section at all; the text holds one no layout
  // reads.
  const std::string sistema = "/etc/passwd", outro = "\"[Outro]\r\nchave=1\r\n\"";
  const struct {
    std::string comando;  // "%" stands for the INI
    std::string documento, secao;
  } comandos[] = {
      {"NFE.CriarNFe(%,0)", "da NF-e", "Identificacao"},
      {"NFE.CriarEnviarNFe(%,1)", "da NF-e", "Identificacao"},
      {"NFE.AdicionarNFe(%,1)", "da NF-e", "Identificacao"},
      {"CTE.CriarCTe(%)", "do CT-e", "ide"},
      {"CTE.CriarEnviarCTe(%,1)", "do CT-e", "ide"},
      {"CTE.AdicionarCTe(%,1)", "do CT-e", "ide"},
      {"MDFE.CriarMDFe(%)", "do MDF-e", "ide"},
      {"MDFE.CriarEnviarMDFe(%,1)", "do MDF-e", "ide"},
      {"MDFE.AdicionarMDFe(%,1)", "do MDF-e", "ide"},
      {"BPE.CriarBPe(%)", "do BP-e", "ide"},
      {"BPE.CriarEnviarBPe(%)", "do BP-e", "ide"},
      {"GNRE.GerarGuia(%)", "da guia", "Emitente"},
      {"GNRE.GerarXML(%)", "da guia", "Emitente"},
      {"SAT.CriarCFe(%)", "da venda", "Identificacao"},
      {"NFSE.CriarEnviarRPS(%,1)", "do RPS", "IdentificacaoRps"},
      {"NFSE.AdicionarRPS(%,1)", "do RPS", "IdentificacaoRps"},
      {"NFSE.GerarLoteRPS(%,1)", "do RPS", "IdentificacaoRps"},
  };
  for (const auto& [modelo, documento, secao] : comandos)
    for (const auto& [ini, nome] : {std::pair{sistema, sistema}, std::pair{outro, std::string("informado")}}) {
      std::string comando = modelo;
      comando.replace(comando.find('%'), 1, ini);
      EXPECT_EQ(Pedir(*c, comando),
                Erro("O INI " + nome + " não traz nenhuma seção " + documento + ": falta a seção [" + secao + "]."))
          << comando;
    }
  // The list the RPS commands add to stays empty.
  EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");

  // The event families and the bank titles refuse the file in their own
  // words.
  const std::pair<std::string, std::string> proprios[] = {
      {"ESOCIAL.CriarEventoeSocial(" + sistema + ")", "Nenhum evento gerado do arquivo: " + sistema},
      {"ESOCIAL.CriarEnviareSocial(" + sistema + ")", "Nenhum evento gerado do arquivo: " + sistema},
      {"REINF.CriarEventoReinf(" + sistema + ")", "Erro ao abrir o arquivo do Reinf: " + sistema},
      {"REINF.CriarEnviarReinf(" + sistema + ")", "Erro ao abrir o arquivo do Reinf: " + sistema},
      {"BOLETO.IncluirTitulos(" + sistema + ")", "Erro ao ler arquivo de entrada ou parâmetro incorreto."},
  };
  for (const auto& [comando, texto] : proprios) EXPECT_EQ(Pedir(*c, comando), Erro(texto)) << comando;
  EXPECT_TRUE(Documentos().empty()) << Documentos().front();
}

TEST_F(DocumentoSemSecoes, XmlToIniCommandsRefuseWhatHoldsNoDocument) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  // A city's error answer: XML, but no document of these families.
  const std::string resposta = Home() + "resposta.xml";
  GravarArquivo(resposta, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<EnviarLoteRpsResposta><ListaMensagemRetorno>"
                          "<MensagemRetorno><Codigo>E160</Codigo><Mensagem>Arquivo em desacordo.</Mensagem>"
                          "</MensagemRetorno></ListaMensagemRetorno></EnviarLoteRpsResposta>\n");
  const std::string sistema = "/etc/passwd";
  std::vector<std::pair<std::string, std::string>> casos;
  for (const std::string& f : {resposta, sistema}) {
    casos.push_back({"NFE.GerarIniNFe(" + f + ")", "Erro ao abrir o arquivo da Nota Fiscal: " + f});
    casos.push_back({"NFE.LerNFe(" + f + ")", "Erro ao abrir o arquivo da Nota Fiscal: " + f});
    casos.push_back({"CTE.GerarIniCTe(" + f + ")", "Erro ao abrir o arquivo do Conhecimento: " + f});
    casos.push_back({"BPE.GerarIniBPe(" + f + ")", "Erro ao abrir o arquivo do Bilhete: " + f});
    casos.push_back({"REINF.CarregarXMLEventoReinf(" + f + ")", "Erro ao abrir o arquivo do Reinf: " + f});
  }
  casos.push_back({"SAT.ObterIniCFe(" + resposta + ")",
                   "Falha ao carregar o arquivo " + resposta + ": não contém um CF-e (grupo infCFe)! "});
  casos.push_back({"SAT.ObterIniCFe(" + sistema + ")", "Falha ao carregar o arquivo " + sistema + ". XML inválido! "});
  casos.push_back({"ESOCIAL.CarregarXMLEventoeSocial(" + resposta + ")", "Erro ao abrir o arquivo do eSocial: " + resposta});
  // XML text that is no document.
  casos.push_back({"NFE.GerarIniNFe(<Resposta><Codigo>1</Codigo></Resposta>)", "Erro ao carregar Nota Fiscal"});
  casos.push_back({"SAT.ObterIniCFe(<Resposta><Codigo>1</Codigo></Resposta>)",
                   "Falha ao carregar o XML informado: não contém um CF-e (grupo infCFe)! "});
  for (const auto& [comando, texto] : casos) EXPECT_EQ(Pedir(*c, comando), Erro(texto)) << comando;
}

}  // namespace
}  // namespace vero::monitor::caixapreta
