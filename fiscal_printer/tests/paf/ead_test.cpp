// EAD signatures and the key tools, judged by the openssl command line
// (dgst -verify, rsa -check, pkey -text) and xmllint.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "fiscal_printer/paf/VozuEAD.h"
#include "foundation/runtime/Exceptions.h"
#include "testsupport/ToolSandbox.h"

namespace {

using namespace vero::fiscal_printer;
using vero::testsupport::TToolSandbox;

std::string HexParaBytes(const std::string& AHex) {
  std::string r;
  for (size_t i = 0; i + 1 < AHex.size(); i += 2) r += static_cast<char>(std::stoi(AHex.substr(i, 2), nullptr, 16));
  return r;
}

std::string Maiusculas(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

// One key pair for the whole program: generating is the slow part.
struct TParChaves {
  std::string pub;
  std::string pri;
};
const TParChaves& Par1024() {
  static const TParChaves par = [] {
    TParChaves p;
    TVozuEAD ead;
    ead.GerarChaves(p.pub, p.pri);
    return p;
  }();
  return par;
}

class EAD : public ::testing::Test {
 protected:
  void SetUp() override {
    box_.Write("pub.pem", Par1024().pub);
    box_.Write("pri.pem", Par1024().pri);
    ead_.OnGetChavePrivada = [](std::string& c) { c = Par1024().pri; };
    ead_.OnGetChavePublica = [](std::string& c) { c = Par1024().pub; };
  }

  // openssl's judgement of an EAD line over the bytes before it.
  bool OpensslAceita(const std::string& AConteudo, const std::string& ALinhaEAD, const std::string& APub = "pub.pem") {
    if (ALinhaEAD.rfind("EAD", 0) != 0) return false;
    box_.Write("conteudo.bin", AConteudo);
    box_.Write("assinatura.bin", HexParaBytes(ALinhaEAD.substr(3)));
    const auto r = box_.Run("openssl dgst -md5 -verify " + APub + " -signature assinatura.bin conteudo.bin");
    return r.exitCode == 0 && r.output == "Verified OK\n";
  }

  TToolSandbox box_{"vero-ead"};
  TVozuEAD ead_;
};

TEST_F(EAD, ChavesGeradasPassamNoOpensslEBatemComModuloEExpoente) {
  EXPECT_EQ(Par1024().pri.rfind("-----BEGIN RSA PRIVATE KEY-----\n", 0), 0u);
  EXPECT_EQ(Par1024().pub.rfind("-----BEGIN PUBLIC KEY-----\n", 0), 0u);
  EXPECT_EQ(box_.Must("openssl rsa -check -noout -in pri.pem"), "RSA key ok\n");

  const std::string texto = box_.Must("openssl pkey -pubin -in pub.pem -text -noout");
  EXPECT_NE(texto.find("Public-Key: (1024 bit)"), std::string::npos) << texto;
  EXPECT_NE(texto.find("Exponent: 65537 (0x10001)"), std::string::npos) << texto;
  std::smatch m;
  ASSERT_TRUE(std::regex_search(texto, m, std::regex(R"(Modulus:\s*([0-9a-f:\s]+)Exponent)")));
  std::string modulo;
  for (char c : m[1].str())
    if (std::isxdigit(static_cast<unsigned char>(c))) modulo += c;
  while (modulo.rfind("0", 0) == 0) modulo.erase(0, 1);

  std::string n, e;
  ead_.CalcularModuloExpoente(n, e);
  EXPECT_EQ(n, Maiusculas(modulo));
  EXPECT_EQ(n.size(), 256u);
  EXPECT_EQ(e, "10001");

  EXPECT_EQ(ead_.CalcularChavePublica(), box_.Must("openssl rsa -in pri.pem -pubout 2>/dev/null"));
  EXPECT_FALSE(ead_.TemChave());
}

TEST_F(EAD, GerarChavesDeixaANovaChaveCarregada) {
  TVozuEAD ead;
  std::string pub = "velho", pri = "velho";
  ead.GerarChaves(pub, pri);
  EXPECT_TRUE(ead.TemChave());
  EXPECT_NE(pri, Par1024().pri);
  box_.Write("novo.pem", pri);
  EXPECT_EQ(box_.Must("openssl rsa -check -noout -in novo.pem"), "RSA key ok\n");
}

TEST_F(EAD, AssinaturaVerificadaPeloOpensslComQuebraDeLinhaGarantida) {
  const struct {
    const char* nome;
    std::string conteudo;
    std::string assinado;
  } casos[] = {
      {"termina em LF", "R01|linha\nR02|linha\n", "R01|linha\nR02|linha\n"},
      {"termina em CR LF", "R01|linha\r\n", "R01|linha\r\n"},
      {"sem quebra no fim", "R01|linha", "R01|linha\r\n"},
      {"termina em CR", "R01|linha\r", "R01|linha\r\r\n"},
      {"vazio", "", "\r\n"},
  };
  for (const auto& c : casos) {
    const std::string arq = box_.Write("registro.txt", c.conteudo);
    const std::string ead = ead_.AssinarArquivoComEAD(arq);
    EXPECT_EQ(ead.size(), 259u) << c.nome;
    EXPECT_TRUE(std::all_of(ead.begin() + 3, ead.end(), [](char ch) { return std::isxdigit(ch) && !std::islower(ch); }))
        << c.nome;
    EXPECT_EQ(box_.Read("registro.txt"), c.assinado + ead) << c.nome;
    EXPECT_TRUE(OpensslAceita(c.assinado, ead)) << c.nome;
    // PKCS#1 v1.5 is deterministic: openssl signs to the same bytes.
    box_.Write("assinado.bin", c.assinado);
    EXPECT_EQ(box_.Must("openssl dgst -md5 -sign pri.pem assinado.bin"), HexParaBytes(ead.substr(3))) << c.nome;
  }
  EXPECT_FALSE(ead_.TemChave());
}

TEST_F(EAD, AssinarDeNovoRemovendoDeixaUmaSoLinhaIgual) {
  const std::string arq = box_.Write("registro.txt", "R01|a\r\nR02|b\r\n");
  const std::string primeira = ead_.AssinarArquivoComEAD(arq, true);
  const std::string segunda = ead_.AssinarArquivoComEAD(arq, true);
  EXPECT_EQ(segunda, primeira);
  EXPECT_EQ(box_.Read("registro.txt"), "R01|a\r\nR02|b\r\n" + primeira);

  // Without removing, the old line is signed too: two lines.
  const std::string terceira = ead_.AssinarArquivoComEAD(arq, false);
  EXPECT_NE(terceira, primeira);
  const std::string comPrimeira = "R01|a\r\nR02|b\r\n" + primeira + "\r\n";
  EXPECT_EQ(box_.Read("registro.txt"), comPrimeira + terceira);
  EXPECT_TRUE(OpensslAceita(comPrimeira, terceira));
}

TEST_F(EAD, ChavesDeOutrosTamanhosAssinamELerEADAsAcha) {
  for (int bits : {512, 2048, 4096}) {
    const std::string nome = "pri" + std::to_string(bits) + ".pem";
    box_.Must("openssl genrsa -traditional -out " + nome + " " + std::to_string(bits) + " 2>/dev/null");
    box_.Must("openssl rsa -in " + nome + " -pubout -out pub" + std::to_string(bits) + ".pem 2>/dev/null");
    const std::string pri = box_.Read(nome);
    TVozuEAD ead;
    ead.OnGetChavePrivada = [&](std::string& c) { c = pri; };
    const std::string arq = box_.Write("registro.txt", "R01|curto\r\n");
    const std::string linha = ead.AssinarArquivoComEAD(arq, true);
    EXPECT_EQ(linha.size(), 3u + bits / 4) << bits;
    EXPECT_EQ(ead.AssinarArquivoComEAD(arq, true), linha) << bits;
    EXPECT_EQ(box_.Read("registro.txt"), "R01|curto\r\n" + linha) << bits;
    EXPECT_TRUE(OpensslAceita("R01|curto\r\n", linha, "pub" + std::to_string(bits) + ".pem")) << bits;
  }
}

TEST_F(EAD, LerEADAchaSoUmaUltimaLinhaEADHexadecimal) {
  const std::string arq = box_.Write("r.txt", "R01|x\r\n");
  const std::string ead = ead_.AssinarArquivoComEAD(arq);
  std::string minusculo = ead;
  std::transform(minusculo.begin() + 3, minusculo.end(), minusculo.begin() + 3,
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const struct {
    const char* nome;
    std::string arquivo;
    std::string lido;
  } casos[] = {
      {"EAD e CR LF", std::string(300, 'x') + "\r\n" + ead + "\r\n", ead + "\r\n"},
      {"EAD sem quebra", "R01|x\r\n" + ead, ead},
      {"so a linha EAD", ead + "\n\n", ead + "\n\n"},
      {"arquivo curto", "A\nEAD0A1B\r\n", "EAD0A1B\r\n"},
      {"hexadecimal minusculo", "R01\r\n" + minusculo, ead},
      {"sem EAD", "R01|x\r\nR02|y\r\n", ""},
      {"EAD no meio", "R01\r\n" + ead + "\r\nR02\r\n", ""},
      {"parece EAD", "R01\r\nEADEMO COMENTARIO\r\n", ""},
      {"digitos impares", "R01\r\nEAD0A1\r\n", ""},
      {"com brancos", "R01\r\n" + ead + " \r\n", ""},
      {"so quebras", "\r\n\r\n", ""},
      {"vazio", "", ""},
  };
  for (const auto& c : casos) {
    std::istringstream in(c.arquivo);
    EXPECT_EQ(ead_.LerEAD(in), c.lido) << c.nome;

    // Removing cuts exactly what was found, and nothing when nothing was.
    const std::string nome = box_.Write("ler.txt", c.arquivo);
    EXPECT_EQ(ead_.RemoveEADArquivo(nome), c.lido) << c.nome;
    EXPECT_EQ(box_.Read("ler.txt"), c.arquivo.substr(0, c.arquivo.size() - c.lido.size())) << c.nome;
  }
}

TEST_F(EAD, HashDoArquivoIgualAoDoOpenssl) {
  std::string dados;
  for (int i = 0; i < 5000; ++i) dados += static_cast<char>(i * 7 % 256);
  box_.Write("dados.bin", dados);
  const struct {
    TSSLDgst dgst;
    const char* nome;
  } casos[] = {
      {TSSLDgst::algMD5, "md5"}, {TSSLDgst::algSHA1, "sha1"}, {TSSLDgst::algSHA256, "sha256"},
      {TSSLDgst::algSHA512, "sha512"},
  };
  for (const auto& c : casos) {
    std::istringstream in(dados);
    const std::string bin = box_.Must(std::string("openssl dgst -") + c.nome + " -binary dados.bin");
    EXPECT_EQ(ead_.CalcularHash(in, c.dgst, 2), bin) << c.nome;
    EXPECT_EQ(HexParaBytes(ead_.CalcularHash(in, c.dgst, 0)), bin) << c.nome;
    EXPECT_EQ(ead_.CalcularHash(in, c.dgst, 1),
              box_.Must(std::string("openssl dgst -") + c.nome + " -binary dados.bin | openssl base64 -A"))
        << c.nome;
  }
  std::istringstream in(dados);
  const std::string assinatura = ead_.CalcularHash(in, TSSLDgst::algSHA256, 1, true);
  box_.Write("assinatura.b64", assinatura);
  box_.Must("openssl base64 -d -A -in assinatura.b64 -out assinatura.bin");
  EXPECT_EQ(box_.Must("openssl dgst -sha256 -verify pub.pem -signature assinatura.bin dados.bin"), "Verified OK\n");
  EXPECT_EQ(ead_.CalcularEADArquivo(box_.Path("dados.bin")),
            ead_.CalcularHash(in, TSSLDgst::algMD5, 0, true));
}

TEST_F(EAD, ProgressoPorBlocosDoTamanhoDoBuffer) {
  const struct {
    int32_t pedido;
    int32_t guardado;
  } tamanhos[] = {{100, 1024}, {1024, 1024}, {-5, 1024}, {5000, 5000}};
  for (const auto& t : tamanhos) {
    ead_.SetBufferSize(t.pedido);
    EXPECT_EQ(ead_.BufferSize(), t.guardado) << t.pedido;
  }
  ead_.SetBufferSize(1024);
  std::vector<std::pair<int64_t, int64_t>> passos;
  ead_.OnProgress = [&](int64_t pos, int64_t total) { passos.emplace_back(pos, total); };
  std::istringstream in(std::string(2500, 'a'));
  ead_.CalcularEAD(in);
  EXPECT_EQ(passos, (std::vector<std::pair<int64_t, int64_t>>{{0, 2500}, {1024, 2500}, {2048, 2500}, {2500, 2500}}));
}

TEST_F(EAD, ChavePadraoQuandoOEventoNaoDaChave) {
  TVozuEAD ead;
  const std::string arq = box_.Write("r.txt", "R01\r\n");
  EXPECT_THROW(ead.AssinarArquivoComEAD(arq), EVozuEADException);
  EXPECT_EQ(box_.Read("r.txt"), "R01\r\n");

  SetChavePrivadaPadrao(Par1024().pri);
  ead.OnGetChavePrivada = [](std::string& c) { c.clear(); };
  const std::string linha = ead.AssinarArquivoComEAD(arq);
  SetChavePrivadaPadrao("");
  EXPECT_TRUE(OpensslAceita("R01\r\n", linha));
}

TEST_F(EAD, XMLDaChaveBemFormadoComONomeEscapado) {
  const std::string nome = "Dados & Cia <Ltda> \"SH\"";
  const std::string xml = ead_.MontarXMLeECFc(nome);
  std::string n, e;
  ead_.CalcularModuloExpoente(n, e);
  EXPECT_EQ(xml, "<?xml version=\"1.0\"?>\r\n\r\n<empresa_desenvolvedora>\r\n"
                 "  <nome>Dados &amp; Cia &lt;Ltda&gt; &quot;SH&quot;</nome>\r\n  <chave>\r\n"
                 "    <modulo>" + n + "</modulo>\r\n    <expoente_publico>" + e +
                     "</expoente_publico>\r\n  </chave>\r\n</empresa_desenvolvedora>\r\n");
  box_.Write("chave.xml", xml);
  EXPECT_EQ(box_.Run("xmllint --noout chave.xml").exitCode, 0);
  EXPECT_EQ(box_.Must("xmllint --xpath 'string(//nome)' chave.xml"), nome + "\n");
  EXPECT_EQ(box_.Must("xmllint --xpath 'string(//modulo)' chave.xml"), n + "\n");

  // The XML form reads back as the same public key.
  TVozuEAD outro;
  outro.OnGetChavePublica = [&](std::string& c) { c = xml; };
  std::string n2, e2;
  outro.CalcularModuloExpoente(n2, e2);
  EXPECT_EQ(n2, n);
  EXPECT_EQ(e2, e);

  EXPECT_TRUE(ead_.GravarXMLeECFc("Minha SH", box_.Dir().string()));
  EXPECT_EQ(box_.Read("Minha SH.xml"), ead_.MontarXMLeECFc("Minha SH") + "\r\n");
}

TEST_F(EAD, ErrosDeChaveEDeArquivo) {
  const std::string cifrada = box_.Must(
      "openssl genrsa -aes128 -passout pass:segredo -traditional 512 2>/dev/null");
  struct TCaso {
    const char* nome;
    std::function<void(TVozuEAD&)> acao;
    std::string mensagem;
  };
  const TCaso casos[] = {
      {"modulo vazio",
       [](TVozuEAD& x) { x.CarregarChaveModuloExpoente(" ", "10001"); }, "Erro: Modulo não informada"},
      {"expoente vazio", [](TVozuEAD& x) { x.CarregarChaveModuloExpoente("C0FFEE", ""); },
       "Erro: Expoente não informado"},
      {"expoente invalido", [](TVozuEAD& x) { x.CarregarChaveModuloExpoente("C0FFEE", "xyz"); },
       "Erro: Expoente inválido"},
      {"modulo com lixo no fim", [](TVozuEAD& x) { x.CarregarChaveModuloExpoente("C0FFEEG1", "10001"); },
       "Erro: Modulo inválido"},
      {"XML com modulo vazio",
       [](TVozuEAD& x) {
         x.OnGetChavePublica = [](std::string& c) { c = "<modulo></modulo><expoente_publico>10001</expoente_publico>"; };
         std::string n, e;
         x.CalcularModuloExpoente(n, e);
       },
       "Erro: Modulo não informada"},
      {"sem chave publica",
       [](TVozuEAD& x) {
         std::string n, e;
         x.CalcularModuloExpoente(n, e);
       },
       "Chave RSA Publica não especificada no evento: \"OnGetChavePublica\""},
      {"texto que nao e chave", [](TVozuEAD& x) { x.LerChave("isto nao e uma chave", true); }, "Erro ao ler a Chave"},
      {"chave publica lida como privada", [](TVozuEAD& x) { x.LerChave(Par1024().pub, true); }, "Erro ao ler a Chave"},
      {"chave cifrada sem senha", [&](TVozuEAD& x) { x.LerChave(cifrada, true); }, "Erro ao ler a Chave"},
      {"arquivo sem nome", [](TVozuEAD& x) { x.CalcularEADArquivo("  "); }, "Nome do arquivo não informado!"},
      {"arquivo inexistente", [&](TVozuEAD& x) { x.CalcularEADArquivo(box_.Path("nada.txt")); },
       "Arquivo: " + box_.Path("nada.txt") + " não encontrado!"},
      {"nome da SH com barra", [](TVozuEAD& x) {
         x.OnGetChavePublica = [](std::string& c) { c = Par1024().pub; };
         x.GravarXMLeECFc("Empresa S/A", "/tmp");
       },
       "Nome de arquivo inválido: Empresa S/A.xml"},
  };
  for (const auto& c : casos) {
    TVozuEAD ead;
    try {
      c.acao(ead);
      ADD_FAILURE() << c.nome << ": sem erro";
    } catch (const EVozuEADException& e) {
      EXPECT_EQ(e.Message(), c.mensagem) << c.nome;
    }
    EXPECT_FALSE(ead.TemChave()) << c.nome;
  }
}

TEST_F(EAD, AssinarComChaveSoPublicaFalhaSemTocarOArquivo) {
  std::string n, e;
  ead_.CalcularModuloExpoente(n, e);
  TVozuEAD ead;
  ead.OnGetChavePrivada = [&](std::string& c) {
    c = "<modulo>" + n + "</modulo><expoente_publico>" + e + "</expoente_publico>";
  };
  const std::string arq = box_.Write("r.txt", "R01\r\n");
  EXPECT_THROW(ead.AssinarArquivoComEAD(arq), EVozuEADException);
  EXPECT_EQ(box_.Read("r.txt"), "R01\r\n");
  EXPECT_THROW(ead.AssinarArquivoComEAD(box_.Path("nao-existe.txt")), vero::rtl::EFOpenError);
}

}  // namespace
