// The issuing sequence through the watched folder: a note made from INI,
// sent and then cancelled against the stand-in of the authorities, each
// step a file put into the input folder and answered in a file of its own.

#include "NFeSefaz.h"

namespace vero::monitor::caixapreta {
namespace {

using namespace std::chrono_literals;

class CanalTXTNFe : public NFeSefaz {
 protected:
  void IniciarPasta() {
    std::filesystem::create_directories(Home() + "in");
    std::filesystem::create_directories(Home() + "out");
    Ini("[VeroRevaruz]\r\nModo_TXT=1\r\nMonitorarPasta=1\r\nIntervalo=50\r\nTXT_Entrada=" + Home() +
        "in/ENT.TXT\r\nTXT_Saida=" + Home() + "out/SAI.TXT\r\n[VozuNFeMonitor]\r\nArquivoWebServices=" + Home() +
        "servicos.ini\r\n[Certificado]\r\nSSLLib=1\r\nCryptLib=1\r\nHttpLib=3\r\nXmlSignLib=4\r\n"
        "[Arquivos]\r\nPathSchemasDFe=" + Home() + "esquemas\r\n[WebService]\r\nUF=SP\r\nAmbiente=1\r\n"
        "[Geral]\r\nPathSalvar=" + Home() + "salvos\r\n");
    Programa().Ambiente("SSL_CERT_FILE", servidor.ArquivoAC());
    Programa().Iniciar();
    ASSERT_TRUE(Esperar([&] { return Programa().Log().find("Respostas gravadas em:") != std::string::npos; }));
  }

  // One command as one input file, written aside and moved in. A file
  // whose first line names a document family is one command (its INI or
  // XML may span lines), and its answer file appears only once the whole
  // file is answered, so one NFE command a file and the file's appearance
  // mark the answer complete.
  std::string Passo(const std::string& nome, const std::string& comando) {
    GravarArquivo(Home() + "in/escrevendo.tmp", comando + "\r\n");
    std::filesystem::rename(Home() + "in/escrevendo.tmp", Home() + "in/" + nome + ".TXT");
    const std::string resposta = Home() + "out/" + nome + "-resp.TXT";
    if (!Esperar([&] { return std::filesystem::exists(resposta); }, 180000ms)) return "(sem resposta)";
    std::string texto = LerArquivo(resposta);
    while (!texto.empty() && (texto.back() == '\n' || texto.back() == '\r')) texto.pop_back();
    return texto;
  }
};

TEST_F(CanalTXTNFe, NoteFromINISentAndCancelledThroughTheWatchedFolder) {
  IniciarPasta();
  GravarArquivo(Home() + "nota41.txt", NotaTXT(41));
  EXPECT_EQ(Passo("PASSO0", "NFE.SetCertificado(\"" + vero::testsupport::CertificadoClienteSefaz() + "\",\"" +
                                vero::testsupport::cSenhaClienteSefaz + "\")"),
            "OK: ");
  const std::string criada = Passo("PASSO1", "NFE.CriarNFeSEFAZ(" + Home() + "nota41.txt)");
  std::smatch m;
  ASSERT_TRUE(std::regex_match(criada, m, std::regex("OK: (" + Home() + "salvos/(35\\d{42})-nfe\\.xml)"))) << criada;
  const std::string xml = m[1], k = m[2];

  // The note read back as INI, from which it is made and sent at once.
  const std::string ini = Passo("PASSO2", "NFE.GerarIniNFe(" + xml + ")");
  ASSERT_TRUE(ini.starts_with("OK: \r\n[")) << ini;
  GravarArquivo(Home() + "nota41.ini", ini.substr(6));
  std::filesystem::remove(xml);
  const std::string enviada = SemVariaveis(Passo("PASSO3", "NFE.CriarEnviarNFe(" + Home() + "nota41.ini,0,0,1)"));
  EXPECT_TRUE(enviada.starts_with("OK: " + xml + "\r\n\r\n[Envio]\r\nCStat=100\r\n")) << enviada;
  EXPECT_NE(enviada.find("XMotivo=Autorizado o uso da NF-e\r\n"), std::string::npos) << enviada;
  const std::string nota = Home() + "Arqs/71780456000160/NFe/201502/NFe/" + k + "-nfe.xml";
  ASSERT_TRUE(std::filesystem::exists(nota)) << enviada;
  EXPECT_TRUE(AssinaturaConfere(nota));
  // Sent and authorised, it is kept as nfeProc.
  EXPECT_EQ(Executar("xmllint --nonet --noout --schema '" + vero::testsupport::PastaSchemasNFe() +
                     "procNFe_v4.00.xsd' '" + nota + "'"),
            0);

  // Cancelled by its key; an unknown key is refused with its own text.
  const std::string cancelada = SemVariaveis(
      Passo("PASSO4", "NFE.CancelarNFe(" + k + ",\"Cancelamento por erro de digitacao\")"));
  EXPECT_TRUE(cancelada.starts_with("OK: \r\n[Cancelamento]\r\nArquivo=")) << cancelada;
  EXPECT_NE(cancelada.find("\r\nCStat=135\r\n"), std::string::npos) << cancelada;
  EXPECT_NE(cancelada.find("\r\nchNFe=" + k + "\r\n"), std::string::npos) << cancelada;
  EXPECT_EQ(Passo("PASSO5", "NFE.CancelarNFe(123,motivo)"), "ERRO: Chave 123 inválida.");
  ASSERT_TRUE(std::regex_search(cancelada, m, std::regex("\r\nArquivo=([^\r]*)\r\n"))) << cancelada;
  EXPECT_NE(LerArquivo(m[1]).find("<cStat>135</cStat>"), std::string::npos) << LerArquivo(m[1]);

  // The cancellation printed as PDF with its note, in the default PDF
  // folder under the program's, separated as the saving folder is.
  const std::string pdf = Home() + "PDF/71780456000160/NFe/201502/NFe/110111" + k + "01-procEventoNFe.pdf";
  EXPECT_EQ(Passo("PASSO6", "NFE.ImprimirEventoPDF(" + std::string(m[1]) + "," + nota + ")"),
            "OK: Arquivo criado em: " + pdf);
  EXPECT_EQ(Executar("qpdf --check '" + pdf + "'"), 0);

  // Every input file was taken, and every request was one the authority's
  // schemas accept.
  for (const char* passo : {"PASSO0", "PASSO1", "PASSO2", "PASSO3", "PASSO4", "PASSO5"})
    EXPECT_FALSE(std::filesystem::exists(Home() + "in/" + passo + ".TXT")) << passo;
  for (const auto& p : servidor.Pedidos()) EXPECT_TRUE(p["valido"].get<bool>()) << p.dump();
}

}  // namespace
}  // namespace vero::monitor::caixapreta
