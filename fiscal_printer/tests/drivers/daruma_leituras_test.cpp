// Daruma fiscal-memory and detail-memory readings saved to files and signed,
// in each dialect: through the serial port and through the stand-in of the
// maker's library. openssl judges the EAD line against the bytes before it.

#include <gtest/gtest.h>

#include <functional>

#include "fiscal_printer/paf/VozuEAD.h"
#include "fiscal_printer/tests/drivers/DarumaFixture.h"
#include "foundation/runtime/DateTime.h"

namespace vero::fiscal_printer::testing {
namespace {

using sim::TDialetoDaruma;
using vero::rtl::EncodeDate;

// The file's text before its EAD line, and the signature that line carries.
struct Assinado {
  std::string conteudo, assinatura;
};
Assinado SeparaEAD(const std::string& texto) {
  const size_t p = texto.rfind("\nEAD");
  if (p == std::string::npos) return {};
  std::string hex = texto.substr(p + 4);
  while (!hex.empty() && (hex.back() == '\n' || hex.back() == '\r')) hex.pop_back();
  std::string a;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) a += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return {texto.substr(0, p + 1), a};
}

struct Caso {
  const char* nome;
  TDialetoDaruma dialeto;
  bool dll;
  std::function<void(TVozuECF&, const std::string&)> gera;
  std::string texto;    // what the file holds before its signature
  std::string comando;  // the command the printer took, or the library call
};

// A serial reading is the printer's answer kept whole, as the driver reads
// it (from its colon and header to the closing 0xFF), less the print
// controls. The file is UTF-8: the printer's Latin-1 bytes 0xC9, 0xD1, 0xE9
// and 0xFF arrive as two bytes each.
std::string Resposta(const std::string& ACabecalho, const std::string& ACorpo) {
  return ACabecalho + ACorpo + "\xC3\xBF\r\n";
}

TEST(DarumaLeituras, ReadingsToFilesSignedByEadInEveryDialect) {
  const std::string lmfc = "LEITURA DA MEMORIA FISCAL\r\nCOMPLETA\r\n000001 A 000003";
  const std::string lmfsData = "LEITURA DA MEMORIA FISCAL\r\nSIMPLIFICADA\r\n010326 A 100326";
  const std::string fs = ":0000000\xC3\xA9", fsR = ":\xC3\x89" "024";
  const Caso casos[] = {
      {"mfd-lmfc", TDialetoDaruma::MFD, false, [](TVozuECF& e, const std::string& a) { e.PafMf_Lmfc_Espelho(1, 3, a); },
       Resposta(fs, lmfc), "\x1c" "F\xe9" "1" "000001000003"},
      {"mfd-lmfs-data", TDialetoDaruma::MFD, false,
       [](TVozuECF& e, const std::string& a) {
         e.PafMf_Lmfs_EspelhoData(EncodeDate(2026, 3, 1), EncodeDate(2026, 3, 10), a);
       },
       Resposta(fs, lmfsData), "\x1c" "F\xe9" "0" "010326100326"},
      {"mfd-serial-coo", TDialetoDaruma::MFD, false,
       [](TVozuECF& e, const std::string& a) {
         e.LeituraMFDSerial(10, 20, a, DocSet(TVozuECFTipoDocumento::docTodos));
         e.AssinaArquivo(a);
       },
       Resposta(fsR, "MFD 12 000010-000020\r\n" + std::string(31, '1')),
       "\x1c" "R\xc9" "024" "000010000020" "12" + std::string(31, '1')},
      {"mfd-serial-data", TDialetoDaruma::MFD, false,
       [](TVozuECF& e, const std::string& a) {
         e.LeituraMFDSerialData(EncodeDate(2026, 3, 1), EncodeDate(2026, 3, 2), a,
                                DocSet(TVozuECFTipoDocumento::docRZ));
         e.AssinaArquivo(a);
       },
       Resposta(fsR, "MFD 11 010326-020326\r\n1" + std::string(17, '0') + std::string(13, '1')),
       "\x1c" "R\xc9" "024" "010326020326" "11" "1" + std::string(17, '0') + std::string(13, '1')},
      {"fs345-lmfc", TDialetoDaruma::FS345, false, [](TVozuECF& e, const std::string& a) { e.PafMf_Lmfc_Espelho(1, 3, a); },
       Resposta(":", lmfc), "\x1b\xd1" "s" "000001000003"},
      {"fs2000-lmfs-data", TDialetoDaruma::FS2000, false,
       [](TVozuECF& e, const std::string& a) {
         e.PafMf_Lmfs_EspelhoData(EncodeDate(2026, 3, 1), EncodeDate(2026, 3, 10), a);
       },
       Resposta(":\xC3\x91" "00", lmfsData), "\x1b\xd1" "S" "010326100326"},
      {"mfd-espelho-dll", TDialetoDaruma::MFD, true, [](TVozuECF& e, const std::string& a) { e.PafMf_Mfd_Espelho(1, 25, a); },
       "ESPELHO 2 000001 000025\n", "rGerarEspelhoMFD_ECF_Daruma|2|000001|000025"},
      {"mfd-cotepe-dll", TDialetoDaruma::MFD, true,
       [](TVozuECF& e, const std::string& a) { e.PafMf_Mfd_Cotepe1704(5, 9, a); }, "ATO COO\n",
       "rGerarRelatorio_ECF_Daruma|MFD|COO|000005|000009"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    DarumaFixture f(c.dialeto);
    f.box.Must("openssl genrsa -traditional -out pri.pem 1024 2>/dev/null && "
               "openssl rsa -in pri.pem -pubout -out pub.pem 2>/dev/null");
    const std::string pri = f.box.Must("cat pri.pem");
    TVozuEAD ead;
    ead.OnGetChavePrivada = [&](std::string& k) { k = pri; };
    f.ecf.SetEAD(&ead);
    f.ecf.Ativar();
    f.Novos();
    std::unique_ptr<DarumaComDLL> dll;
    if (c.dll) dll = std::make_unique<DarumaComDLL>(f);
    const std::string arquivo = (f.box.Dir() / (std::string(c.nome) + ".txt")).string();
    c.gera(f.ecf, arquivo);

    const std::string texto = f.box.Must(std::string("cat ") + c.nome + ".txt");
    const Assinado a = SeparaEAD(texto);
    ASSERT_FALSE(a.assinatura.empty()) << texto;
    // The answer whole, without the printer's print controls, then the signature line.
    EXPECT_EQ(a.conteudo, c.texto);
    EXPECT_EQ(a.conteudo.find('\x1b'), std::string::npos) << texto;
    f.box.Write("conteudo.bin", a.conteudo);
    f.box.Write("assinatura.bin", a.assinatura);
    EXPECT_EQ(f.box.Must("openssl dgst -md5 -verify pub.pem -signature assinatura.bin conteudo.bin"), "Verified OK\n");
    if (c.dll) {
      EXPECT_NE(dll->Chamadas().find(c.comando), std::string::npos) << dll->Chamadas();
    } else {
      const auto cmds = f.sim->Comandos();
      EXPECT_NE(std::find(cmds.begin(), cmds.end(), c.comando), cmds.end()) << HexD(c.comando);
    }
  }
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
