#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// Answers real servers sent (recorded in testdata/nfse-gravadas/, each
// with its source), replayed byte for byte by the stand-in's rows of the
// ABRASF 1.00 systems over TCP: every note they hold reaches the record
// and its saved file, a confirmed cancellation reads as a success. Each
// value expected is read from the recorded file by xmllint, never from
// the program.
class NFSeRespostasGravadas : public NFSeProvedorCaixaPreta {
 protected:
  static std::string Gravada(const std::string& arquivo) { return "nfse-gravadas/Brunomm+br_nfe/" + arquivo; }

  // Each named operation answered with its recorded file from now on.
  void Responder(std::initializer_list<std::pair<const char*, std::string>> respostas) {
    nlohmann::json falhas = nlohmann::json::object();
    for (const auto& [operacao, arquivo] : respostas) falhas[operacao] = {{"modo", "gravada"}, {"arquivo", arquivo}};
    std::ofstream(servidor.Pasta() / "nfse_wsdl_falhas.json") << falhas.dump();
  }

  // The text xmllint reads at the path in a file of testdata/ (or in the
  // XML escaped in that file's element of that local name).
  static std::string Lido(const std::string& arquivo, const std::string& xpath, const std::string& escapadoEm = "") {
    vero::testsupport::TToolSandbox dir("nfse-gravada-lida");
    std::string alvo = std::string(VERO_TESTDATA_DIR) + "/" + arquivo;
    if (!escapadoEm.empty()) {
      const auto r = dir.Run("xmllint --nonet --xpath \"string(//*[local-name()='" + escapadoEm + "'])\" " + alvo);
      EXPECT_EQ(r.exitCode, 0) << r.output;
      dir.Write("dentro.xml", r.output);
      alvo = dir.Path("dentro.xml");
    }
    const auto r = dir.Run("xmllint --nonet --xpath \"string(" + xpath + ")\" " + alvo);
    EXPECT_EQ(r.exitCode, 0) << xpath << ": " << r.output;
    std::string s = r.output;
    while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
    return s;
  }
  // The path of local names, from anywhere in the document.
  static std::string Caminho(std::initializer_list<const char*> nomes) {
    std::string x;
    for (const char* n : nomes) x += (x.empty() ? "//*[local-name()='" : "/*[local-name()='") + std::string(n) + "']";
    return x;
  }
  // An ISO date-time of an answer as the record writes it: its own wall
  // time, without fraction or zone.
  static std::string ComoNoRegistro(const std::string& iso) {
    if (iso.size() < 19) return "(curta: " + iso + ")";
    return iso.substr(8, 2) + "/" + iso.substr(5, 2) + "/" + iso.substr(0, 4) + " " + iso.substr(11, 8);
  }
  // A key of a section of the answer ("" when either is missing).
  static std::string Valor(const std::string& resposta, const std::string& secao, const std::string& chave) {
    const size_t ini = resposta.find("[" + secao + "]\r\n");
    if (ini == std::string::npos) return "(sem [" + secao + "])";
    const size_t fim = resposta.find("\r\n[", ini + 1);
    const std::string bloco = resposta.substr(ini, fim == std::string::npos ? std::string::npos : fim - ini + 2);
    const size_t k = bloco.find("\r\n" + chave + "=");
    if (k == std::string::npos) return "(sem " + chave + ")";
    const size_t v = k + 3 + chave.size();
    return bloco.substr(v, bloco.find("\r\n", v) - v);
  }
  // The saved file of a summary holds the note of that number.
  static void ConferirArquivo(const std::string& resposta, const std::string& secao, const std::string& numero) {
    const std::string caminho = Valor(resposta, secao, "CaminhoCompleto");
    ASSERT_TRUE(std::filesystem::exists(caminho)) << caminho;
    vero::testsupport::TToolSandbox dir("nfse-gravada-salva");
    const auto r = dir.Run("xmllint --nonet --xpath \"string(" + Caminho({"Nfse", "InfNfse", "Numero"}) + ")\" \"" +
                           caminho + "\"");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    std::string lido = r.output;
    while (!lido.empty() && lido.back() == '\n') lido.pop_back();
    EXPECT_EQ(lido, numero) << caminho;
  }
};

// ======== Betha 1.00 ========

class NFSeBethaGravada : public NFSeRespostasGravadas {
 protected:
  void SetUp() override {
    NFSeRespostasGravadas::SetUp();
    std::string ini = "[3000001]\r\nNome=Cidade Teste\r\nUF=SC\r\nProvedor=Betha\r\nVersao=1.00\r\n";
    const struct {
      const char *chave, *rota;
    } servicos[] = {{"Recepcionar", "recepcionar"}, {"ConsultarSituacao", "situacao"}, {"ConsultarLote", "lote"},
                    {"ConsultarNFSeRps", "rps"},    {"ConsultarNFSe", "nfse"},          {"CancelarNFSe", "cancelar"}};
    for (const char* ambiente : {"Pro", "Hom"})
      for (const auto& s : servicos)
        ini += std::string(ambiente) + s.chave + "=" + servidor.URLNFSe(std::string("wsdl/betha_") + s.rota) + "\r\n";
    GravarServicos(ini);
    const std::string origem =
        std::string(VERO_TESTDATA_DIR) + "/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/BETHA";
    for (const auto& e : std::filesystem::directory_iterator(origem))
      CopiarEsquema("BETHA", "Betha/1.00", e.path().filename().string(), e.path().filename().string());
  }
  std::unique_ptr<Cliente> Iniciar() { return NFSeRespostasGravadas::Iniciar(TCidadeNFSe("SC")); }
};

TEST_F(NFSeBethaGravada, TheBatchAndTheRpsQueryNotesNamedComplNfseAreReadAndSaved) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string lote = Gravada("betha/v1/consulta_lote_rps/success.xml");
  const std::string porRps = Gravada("betha/v1/consulta_nfse_por_rps/success.xml");
  Responder({{"ConsultarLoteRpsEnvio", lote}, {"ConsultarNfsePorRpsEnvio", porRps}, {"ConsultarNfseRpsEnvio", porRps}});

  std::string r = Pedir(*c, "NFSE.ConsultarLote(9911,12)");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
  const auto inf = [](const char* campo) { return Caminho({"ComplNfse", "Nfse", "InfNfse", campo}); };
  const auto rps = [](const char* campo) {
    return Caminho({"ComplNfse", "Nfse", "InfNfse", "IdentificacaoRps", campo});
  };
  EXPECT_EQ(Valor(r, "Arquivo1", "NumeroNota"), Lido(lote, inf("Numero")));
  EXPECT_EQ(Valor(r, "Arquivo1", "CodigoVerificacao"), Lido(lote, inf("CodigoVerificacao")));
  EXPECT_EQ(Valor(r, "Arquivo1", "NumeroRPS"), Lido(lote, rps("Numero")));
  EXPECT_EQ(Valor(r, "Arquivo1", "SerieRPS"), Lido(lote, rps("Serie")));
  EXPECT_EQ(r.find("[Arquivo2]"), std::string::npos) << r;
  ConferirArquivo(r, "Arquivo1", Lido(lote, inf("Numero")));
  // Its confirmation says "false" and carries no date: no cancellation.
  EXPECT_EQ(Lido(lote, Caminho({"InfConfirmacaoCancelamento", "Sucesso"})), "false");
  EXPECT_EQ(Valor(r, "ConsultaLoteRps", "SucessoCanc"), "0") << r;

  const std::string numeroRps = Lido(porRps, rps("Numero"));
  r = Pedir(*c, "NFSE.ConsultarNFSeporRPS(" + numeroRps + "," + Lido(porRps, rps("Serie")) + ",1)");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
  EXPECT_EQ(Valor(r, "ConsultaNFSePorRps", "NumeroNota"), Lido(porRps, inf("Numero")));
  EXPECT_EQ(Valor(r, "ConsultaNFSePorRps", "Data"), ComoNoRegistro(Lido(porRps, inf("DataEmissao"))));
  EXPECT_EQ(Valor(r, "Arquivo1", "NumeroNota"), Lido(porRps, inf("Numero")));
  EXPECT_EQ(Valor(r, "Arquivo1", "CodigoVerificacao"), Lido(porRps, inf("CodigoVerificacao")));
  EXPECT_EQ(Valor(r, "Arquivo1", "NumeroRPS"), numeroRps);
  ConferirArquivo(r, "Arquivo1", Lido(porRps, inf("Numero")));

  // Asked for another RPS, the same answer is refused, naming both.
  r = Pedir(*c, "NFSE.ConsultarNFSeporRPS(305,SN,1)");
  EXPECT_EQ(r, "ERRO: Resposta de outro documento: RPS pedido 305, RPS recebido " + numeroRps + ".\x03");
}

TEST_F(NFSeBethaGravada, TheQueryByNumberNoteNamedComplNfseIsReadAndSaved) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string arquivo = Gravada("betha/v1/consulta_nfse/success.xml");
  Responder({{"ConsultarNfseEnvio", arquivo}});
  const auto inf = [](const char* campo) { return Caminho({"ComplNfse", "Nfse", "InfNfse", campo}); };
  const std::string numero = Lido(arquivo, inf("Numero"));
  const std::string r = Pedir(*c, "NFSE.ConsultarNFSeporNumero(" + numero + ")");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
  EXPECT_EQ(Valor(r, "Arquivo1", "NumeroNota"), numero);
  EXPECT_EQ(Valor(r, "Arquivo1", "CodigoVerificacao"), Lido(arquivo, inf("CodigoVerificacao")));
  EXPECT_EQ(Valor(r, "Arquivo1", "NumeroRPS"), Lido(arquivo, Caminho({"InfNfse", "IdentificacaoRps", "Numero"})));
  ConferirArquivo(r, "Arquivo1", numero);
}

TEST_F(NFSeBethaGravada, ACancellationConfirmedWithItsDateIsASuccess) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string arquivo = Gravada("betha/v1/cancela_nfse/success.xml");
  Responder({{"CancelarNfseEnvio", arquivo}});
  const std::string numero = Lido(arquivo, Caminho({"IdentificacaoNfse", "Numero"}));
  const std::string r =
      Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=" + numero + "\r\nCodCancelamento=2\")");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
  EXPECT_EQ(Valor(r, "RetCancelamento", "Sucesso"), Lido(arquivo, Caminho({"InfConfirmacaoCancelamento", "Sucesso"})));
  EXPECT_EQ(Valor(r, "RetCancelamento", "DataHora"),
            ComoNoRegistro(Lido(arquivo, Caminho({"InfConfirmacaoCancelamento", "DataHora"}))));
}

// ======== Thema ========

class NFSeThemaGravada : public NFSeRespostasGravadas {
 protected:
  void SetUp() override {
    NFSeRespostasGravadas::SetUp();
    PrepararCidadeThema();
  }
  std::unique_ptr<Cliente> Iniciar() { return NFSeRespostasGravadas::Iniciar(TCidadeNFSe("RS")); }
};

TEST_F(NFSeThemaGravada, TheRpsQueryNoteInsideAListIsReadAndSaved) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string arquivo = Gravada("thema/v1/consulta_nfse_por_rps/nfse_complete.xml");
  Responder({{"consultarNfsePorRps", arquivo}});
  const auto inf = [](const char* campo) { return Caminho({"ListaNfse", "CompNfse", "Nfse", "InfNfse", campo}); };
  const auto rps = [](const char* campo) {
    return Caminho({"ListaNfse", "CompNfse", "Nfse", "InfNfse", "IdentificacaoRps", campo});
  };
  const std::string numero = Lido(arquivo, inf("Numero"), "return");
  const std::string r = Pedir(*c, "NFSE.ConsultarNFSeporRPS(" + Lido(arquivo, rps("Numero"), "return") + "," +
                                      Lido(arquivo, rps("Serie"), "return") + ",1)");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
  EXPECT_EQ(Valor(r, "ConsultaNFSePorRps", "NumeroNota"), numero);
  // "2016-08-12T20:02:36.000Z": fraction and zone letter read.
  EXPECT_EQ(Valor(r, "ConsultaNFSePorRps", "Data"), ComoNoRegistro(Lido(arquivo, inf("DataEmissao"), "return")));
  EXPECT_EQ(Valor(r, "Arquivo1", "NumeroNota"), numero);
  EXPECT_EQ(Valor(r, "Arquivo1", "CodigoVerificacao"), Lido(arquivo, inf("CodigoVerificacao"), "return"));
  EXPECT_EQ(Valor(r, "Arquivo1", "NumeroRPS"), Lido(arquivo, rps("Numero"), "return"));
  ConferirArquivo(r, "Arquivo1", numero);
}

TEST_F(NFSeThemaGravada, ACancellationConfirmedWithItsDateAndNoFlagIsASuccess) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string arquivo = Gravada("thema/v1/cancela_nfse/success.xml");
  Responder({{"cancelarNfse", arquivo}});
  const std::string numero = Lido(arquivo, Caminho({"IdentificacaoNfse", "Numero"}), "return");
  const std::string r =
      Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=" + numero + "\r\nCodCancelamento=1\")");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
  EXPECT_EQ(Lido(arquivo, "count(//*[local-name()='Sucesso'])", "return"), "0");
  EXPECT_EQ(Valor(r, "RetCancelamento", "Sucesso"), "true") << r;
  EXPECT_EQ(Valor(r, "RetCancelamento", "DataHora"),
            ComoNoRegistro(Lido(arquivo, Caminho({"Confirmacao", "DataHoraCancelamento"}), "return")));
}

// ======== SimplISS 1.00 ========

class NFSeSimplISSGravada : public NFSeRespostasGravadas {
 protected:
  void SetUp() override {
    NFSeRespostasGravadas::SetUp();
    GravarServicos("[3000001]\r\nNome=Cidade Teste\r\nUF=SC\r\nProvedor=SimplISS\r\nVersao=1.00\r\nProRecepcionar=" +
                   URLSemCertificado("wsdl/simpliss") + "\r\nHomRecepcionar=" + URLSemCertificado("wsdl/simpliss") +
                   "\r\n");
    CopiarEsquemas("SIMPLISS", "SimplISS/1.00", {"nfse_3.xsd", "xmldsig-core-schema20020212.xsd"});
  }
  std::unique_ptr<Cliente> Iniciar() {
    TCidadeNFSe cidade("SC");
    cidade.nfse = "Usuario=usuario\r\nSenha=senha\r\n";
    cidade.certificado = false;
    return NFSeRespostasGravadas::Iniciar(cidade);
  }
};

TEST_F(NFSeSimplISSGravada, ACancellationConfirmedWithASevenDigitFractionIsASuccess) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string arquivo = Gravada("simpliss/v1/cancela_nfse/success.xml");
  Responder({{"CancelarNfse", arquivo}});
  const std::string numero = Lido(arquivo, Caminho({"IdentificacaoNfse", "Numero"}));
  const std::string r =
      Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=" + numero + "\r\nCodCancelamento=2\")");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
  EXPECT_EQ(Lido(arquivo, "count(//*[local-name()='Sucesso'])"), "0");
  EXPECT_EQ(Valor(r, "RetCancelamento", "Sucesso"), "true") << r;
  // "2016-07-29T09:38:24.4803985-03:00".
  EXPECT_EQ(Valor(r, "RetCancelamento", "DataHora"),
            ComoNoRegistro(Lido(arquivo, Caminho({"Confirmacao", "DataHoraCancelamento"}))));
}

}  // namespace
}  // namespace vero::monitor::caixapreta
