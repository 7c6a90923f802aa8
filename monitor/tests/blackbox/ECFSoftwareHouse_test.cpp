// The software-house file on the real program: a "swh.ini" written under the
// configuration password gives the RFD its SH_ data and its private key, so
// the sales on the simulated Bematech printer (the software printer keeps
// no RFD) reach the record logs, and the day's close leaves the day file
// signed with that key.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ECFBematechCaixaPreta.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "monitor/config/ArquivoSoftwareHouse.h"
#include "monitor/config/ValorCifrado.h"

namespace vero::monitor::caixapreta {
namespace {

constexpr int kHashSenha = 40417;

class ECFSoftwareHouse : public ECFBematechCaixaPreta {
 protected:
  std::string DirRFD() { return Home() + "rfd"; }

  std::unique_ptr<Cliente> Iniciar() {
    // The password's hash as the store keeps it: enciphered.
    vero::rtl::TMemIniFile senha;
    GravarValorCifrado(senha, "VeroRevaruz", "HashSenha", std::to_string(kHashSenha), ChaveCifraConfigurada());
    return ECFCaixaPreta::Iniciar("HashSenha=" + senha.ReadString("VeroRevaruz", "HashSenha", "") +
                                  "\r\n" + SecaoECF() + "[RFD]\r\nGerarRFD=1\r\nDirRFD=" +
                                  DirRFD() + "\r\nIgnoraECF_MFD=0\r\n");
  }

  void GravarSwH(const std::string& chavePrivada) {
    TDadosSwH d;
    d.CNPJ = "11222333000181";
    d.RazaoSocial = "SOFTCASA SISTEMAS LTDA";
    d.Aplicativo = "CAIXAFACIL";
    d.NumeroAplicativo = "07";
    d.VersaoAplicativo = "3.2.1";
    d.COO = "4321";
    vero::rtl::TMemIniFile ini(Home() + "swh.ini");
    GravarDadosSwH(ini, kHashSenha, d, chavePrivada);
    ini.UpdateFile();
  }

  std::vector<std::filesystem::path> ArquivosRFD() {
    std::vector<std::filesystem::path> r;
    if (!std::filesystem::exists(DirRFD())) return r;
    for (const auto& e : std::filesystem::recursive_directory_iterator(DirRFD()))
      if (e.is_regular_file()) r.push_back(e.path());
    std::sort(r.begin(), r.end());
    return r;
  }
  std::filesystem::path Achar(const std::string& nome) {
    for (const auto& a : ArquivosRFD())
      if (a.filename() == nome) return a;
    return {};
  }
};

TEST_F(ECFSoftwareHouse, VendaComRFDAssinadaPelaChaveDoArquivo) {
  pasta_->Must("openssl genrsa -out pri.pem 1024 2>/dev/null && openssl rsa -in pri.pem -pubout -out pub.pem");
  GravarSwH(pasta_->Read("pri.pem"));

  auto c = Iniciar();
  ASSERT_TRUE(c);
  // The software house is known: what the RFD still lacks is only the
  // taxpayer and user data of its state file.
  Conferir(*c, {{"ECF.Ativar", Ok("")}});
  c->Comando("ECF.AbreCupom");
  const std::string recusa = c->Resposta().value_or("(sem resposta)");
  EXPECT_EQ(recusa.find("Software House"), std::string::npos) << recusa;
  EXPECT_NE(recusa.find("VozuRFD.ini"), std::string::npos) << recusa;

  // Those as a Leitura X would give them, while the printer is off.
  Conferir(*c, {{"ECF.Desativar", Ok("")}});
  const std::filesystem::path estado = Achar("VozuRFD.ini");
  ASSERT_FALSE(estado.empty());
  {
    vero::rtl::TMemIniFile ini(estado.string());
    ini.WriteString("CONTRIBUINTE", "Nome", "MERCADO EXEMPLO");
    ini.WriteString("CONTRIBUINTE", "Endereco", "RUA A, 10");
    ini.WriteString("CONTRIBUINTE", "CNPJ", "12345678000195");
    ini.WriteString("CONTRIBUINTE", "NumUsuario", "1");
    ini.WriteString("CONTRIBUINTE", "DataHoraCadastro", "20200102030405");
    ini.WriteString("CONTRIBUINTE", "CROCadastro", "1");
    // The printer's model in the identifier table (the printer gives only
    // its maker).
    ini.WriteString("ECF", "RFDID", "BE1");
    if (ini.ReadInteger("ECF", "CROAtual", 0) == 0) ini.WriteString("ECF", "CROAtual", "1");
    ini.UpdateFile();
  }

  Conferir(*c, {
                   {"ECF.Ativar", Ok("")},
                   {"ECF.AbreCupom", Ok("")},
                   {"ECF.VendeItem(789,ARROZ,18,2,3.5,0,UN)", Ok("")},
                   {"ECF.SubtotalizaCupom", Ok("")},
                   {"ECF.EfetuaPagamento(01,10)", Ok("")},
                   {"ECF.FechaCupom", Ok("")},
                   // The next receipt moves the closed one into the logs.
                   {"ECF.AbreCupom", Ok("")},
                   {"ECF.VendeItem(790,FEIJAO,18,1,7.99,0,UN)", Ok("")},
                   {"ECF.SubtotalizaCupom", Ok("")},
                   {"ECF.EfetuaPagamento(01,10)", Ok("")},
                   {"ECF.FechaCupom", Ok("")},
                   {"ECF.Desativar", Ok("")},
               });
  // The movement day as left by yesterday's run: the next activation
  // closes that day with its signed file.
  {
    vero::rtl::TMemIniFile ini(estado.string());
    ini.WriteString("ECF", "DiaMov", vero::rtl::FormatDateTime("yyyymmdd", vero::rtl::Date() - 1));
    ini.UpdateFile();
  }
  Conferir(*c, {{"ECF.Ativar", Ok("")}});

  // The receipts reached the day's logs, and the day's close signed the day
  // file.
  std::vector<std::string> nomes;
  for (const auto& a : ArquivosRFD()) nomes.push_back(a.filename().string());
  std::string dia, arqDia;
  for (const auto& a : ArquivosRFD()) {
    const std::string t = LerArquivo(a.string());
    const size_t ead = t.rfind("\r\nEAD");
    if (ead != std::string::npos && a.extension() != ".ini") {
      dia = t;
      arqDia = a.string();
    }
  }
  ASSERT_FALSE(dia.empty()) << ::testing::PrintToString(nomes);
  const size_t ead = dia.rfind("\r\nEAD");
  std::string assinatura = dia.substr(ead + 5);
  while (!assinatura.empty() && (assinatura.back() == '\n' || assinatura.back() == '\r')) assinatura.pop_back();
  ASSERT_EQ(assinatura.size(), 256u) << assinatura;
  std::string bytes;
  for (size_t i = 0; i < assinatura.size(); i += 2)
    bytes.push_back(static_cast<char>(std::stoi(assinatura.substr(i, 2), nullptr, 16)));
  pasta_->Write("assinatura.bin", bytes);
  pasta_->Write("dia.txt", dia.substr(0, ead + 2));
  EXPECT_EQ(pasta_->Must("openssl dgst -md5 -verify pub.pem -signature assinatura.bin dia.txt"), "Verified OK\n")
      << arqDia;
  // The item line of the sale is in the signed file.
  EXPECT_NE(dia.find("ARROZ"), std::string::npos) << arqDia;
}

// Without the key, or under another password, the file gives nothing: the
// receipt is refused for the missing software-house data.
TEST_F(ECFSoftwareHouse, ArquivoDeOutraSenhaNaoServe) {
  {
    TDadosSwH d;
    d.CNPJ = "11222333000181";
    d.RazaoSocial = "SOFTCASA SISTEMAS LTDA";
    d.Aplicativo = "CAIXAFACIL";
    d.VersaoAplicativo = "3.2.1";
    vero::rtl::TMemIniFile ini(Home() + "swh.ini");
    GravarDadosSwH(ini, kHashSenha + 1, d, "-----BEGIN PRIVATE KEY-----");
    ini.UpdateFile();
  }
  auto c = Iniciar();
  ASSERT_TRUE(c);
  Conferir(*c, {{"ECF.Ativar", Ok("")}});
  c->Comando("ECF.AbreCupom");
  const std::string r = c->Resposta().value_or("(sem resposta)");
  EXPECT_NE(r.find("Dados da Software House incompletos"), std::string::npos) << r;
  EXPECT_NE(Programa().Log().find("Arquivo \"swh.ini\" inválido."), std::string::npos) << Programa().Log();
}

// The component's own signatures take the same key: a file signed by
// ECF.AssinaArquivo verifies under the software house's public key, and
// without any key the command says which key is missing.
TEST_F(ECFSoftwareHouse, AssinaArquivoComAChaveDoArquivo) {
  pasta_->Must("openssl genrsa -out pri.pem 1024 2>/dev/null && openssl rsa -in pri.pem -pubout -out pub.pem");
  GravarSwH(pasta_->Read("pri.pem"));
  pasta_->Write("relatorio.txt", "LINHA 1\r\nLINHA 2\r\n");
  auto c = Iniciar();
  ASSERT_TRUE(c);
  Conferir(*c, {{"ECF.AssinaArquivo(" + pasta_->Path("relatorio.txt") + ")", Ok("")}});
  const std::string t = pasta_->Read("relatorio.txt");
  // The line that starts with EAD: the hex digits after it may hold "EAD" too.
  const size_t linha = t.rfind("\nEAD");
  ASSERT_NE(linha, std::string::npos) << t;
  const size_t ead = linha + 1;
  EXPECT_EQ(t.substr(0, ead), "LINHA 1\r\nLINHA 2\r\n");
  std::string assinatura = t.substr(ead + 3);
  while (!assinatura.empty() && (assinatura.back() == '\n' || assinatura.back() == '\r')) assinatura.pop_back();
  ASSERT_EQ(assinatura.size(), 256u) << assinatura;
  std::string bytes;
  for (size_t i = 0; i < assinatura.size(); i += 2)
    bytes.push_back(static_cast<char>(std::stoi(assinatura.substr(i, 2), nullptr, 16)));
  pasta_->Write("assinatura.bin", bytes);
  pasta_->Write("conteudo.txt", t.substr(0, ead));
  EXPECT_EQ(pasta_->Must("openssl dgst -md5 -verify pub.pem -signature assinatura.bin conteudo.txt"), "Verified OK\n");
}

TEST_F(ECFSoftwareHouse, AssinaArquivoSemChaveDizQualFalta) {
  pasta_->Write("relatorio.txt", "LINHA 1\r\n");
  auto c = Iniciar();
  ASSERT_TRUE(c);
  c->Comando("ECF.AssinaArquivo(" + pasta_->Path("relatorio.txt") + ")");
  const std::string r = c->Resposta().value_or("(sem resposta)");
  EXPECT_EQ(r.rfind("ERRO: ", 0), 0u) << r;
  EXPECT_NE(r.find("Chave RSA Privada não especificada."), std::string::npos) << r;
  EXPECT_EQ(pasta_->Read("relatorio.txt"), "LINHA 1\r\n");
}

}  // namespace
}  // namespace vero::monitor::caixapreta
