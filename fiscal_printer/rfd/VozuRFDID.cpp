// The identifier file "rfdid.ini": the names of the printer makes and
// models behind the three-character RFD identifiers. Written with the
// default table when missing and only read afterwards, so that users can
// correct or extend it.

#include <array>

#include "fiscal_printer/rfd/VozuRFD.h"
#include "fiscal_printer/rfd/VozuRFDArquivos.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::fiscal_printer {

namespace {

// Each make with its models in file order, separated by "|"; the model
// keys are the make's code followed by 1 to 9 and then A, B and onwards.
struct TMarcaRFD {
  const char* Codigo;
  const char* Nome;
  const char* Modelos;
};

constexpr std::array<TMarcaRFD, 40> kMarcas = {{
    {"AO", "AOKI", "AOKI 1E"},
    {"AS", "ASTICK", "ASTICK 100|ASTICK L"},
    {"BE", "BEMATECH",
     "ECF-IF MP-20 FI|ECF-IF MP-20 FI R|ECF-IF MP-40 FI|KIT ECF-IF MP-30 FI|MP-20 FI DUAL ECF-IF|"
     "MP-20 FI II ECF-IF|MP-20 FI II R ECF-IF|MP-40 FI II ECF-IF|MP-40 FI II R ECF-IF|MP/20 FI II ECF-IF|"
     "MP-25 FI|MP-50 FI|MP-2000 TH FI|MP-2100 TH FI|MP-3000 TH FI|MP-6000 TH FI|MP-6100 TH FI|"
     "MP-7000 TH FI|MP-4000 TH FI"},
    {"BT", "BETHA", "BETHA 2E"},
    {"CH", "CHRONOS", "CHRONOS-250 1E|CHRONOS-270 2E|MULTI-50110"},
    {"CO", "CORISCO", "ECF-IF CT7000-V1|ECF-IF CT7000V3"},
    {"DR", "DARUMA AUTOMACAO", "ECF-IF FS 500|ECF-IF FS2000|FS-318|FS-345|PRINT PLUS FS-335"},
    {"DT", "DATAREGIS", "1Q|300-EP|375-EP|950-EP|DT-4000|IF/1|IF/1N|IF/2"},
    {"DA", "DIGIARTE", "DIGIARTE 1|DIGIARTE 1E"},
    {"DS", "DIGISAT", "1E"},
    {"DI", "DISMAC", "2001-II"},
    {"EA", "EAGLE",
     "PRINTER 2000 ECF-IF|PRINTER 2000 II ECF-IF|PRINTER 2000 II R ECF-IF|PRINTER 2001 ECF-IF|"
     "PRINTER 2002 II|PRINTER 2002 II ECF-IF"},
    {"EL", "ELGIN",
     "ECF IF 400 2E|ECF IF 500 1E|ECF IF 400 1E-EP|ECF-IF 600-2E-OL|ECF-MR 10000-S|ECF-MR 10000-S1|"
     "ECF-MR 12000-S|ECF-MR 800-S|ECF-MR 800S2|ELGIN FIT|FX7|IF 6000TH|X5"},
    {"EP", "EPSON", "TM-H6000 FB|TM-H6000 FBII|TM-T81 FBII|TM-T88 FB|TM-T88 FBII"},
    {"GE", "GENERAL", "ECF-IF GP-2000"},
    {"IB", "IBM", "4679 3BM|4679 3BS|ECF-IF 4679-3FB|IB 20 FI II ECF-IF|IB 40 FI II ECF-IF|IB-20 FI II R ECF-IF"},
    {"IC", "ICASH", "IF - II"},
    {"IO", "IONICS", "IONICS 1E"},
    {"IP", "ITAUTEC",
     "KIT ECF-IF/1E|KIT POS 4000 ECF-IF/1E|KIT POS 4000 ECF-IF/3E|POS 4000 1E|POS 4000 3E|"
     "POS 4000 ECF-IF/1E|POS 4000 ECF-IF/1E BR|POS 4000 ECF-IF/3E|POS 4000 ECF-IF/3E BR|POS ECF IF/2E M|"
     "POS4000 ECF-IF/1E II|POS4000 ECF-IF/3E II"},
    {"ME", "MECAF", "ECF 1E-3001|ECF-4002|MECAF COMPACT FCR"},
    {"NC", "NCR", "ECF-IF 72EPS-01|ECF-IF 72EPS-02|ECF-IF-02-01|ECF-IF-03-02|ECF-IF-7141|ECF-IF-7424E2i"},
    {"PE", "PERTO", ""},
    {"PR", "PROCOMP", "ECF 2001|ECF 2002|ECF 2011|ECF 2023"},
    {"QL", "QUALID", "CASH TOP ECF-IF"},
    {"QT", "QUATRO", "EASY APF|EASY IIF|ECF-IF EASY APF"},
    {"RB", "ROBOMARKET", "RM 1"},
    {"RR", "ROR", "IF ROR 1E"},
    {"SC", "SCHALTER", "D PRINT|D PRINT ECF|ECF IF SCFI 1E|S PRINT|T PRINT|T PRINT-ECF"},
    {"SD", "SID", "6417|SID 6459|SID 6460"},
    {"SG", "SIGTRON",
     "FS-318|FS-345|FS367|PRINT PLUS- FS 210|PRINT PLUS-FS 100|PRINT PLUS-FS 200|PRINT PLUS-FS 200 G|"
     "PRINT PLUS-FS 215|PRINT PLUS-FS 220|PRINT PLUS-FS 300|PRINT PLUS-FS 315|PRINT PLUS-FS 320|"
     "PRINT PLUS-FS 335|PRINT PLUS-FS 350|PRINT PLUS-FS 365|PRINT PLUS-FS 370|PRINT PLUS-FS 395"},
    {"SI", "SONDA", ""},
    {"SW", "SWEDA",
     "IF S-7000 III|IF S-7000I|IF S-7000IE|IF S-7000II|IF S-9000I|IF S-9000IE|IF S-9000II|IF S-9000IIE|"
     "IF S-9000IIIE|ST100|ST1000|ST200|ST120|ST2000|ST2500"},
    {"TP", "TERMOPRINTER", ""},
    {"TR", "TRENDS", "TRENDS 1.0 E"},
    {"UG", "UNIGRAPH", "UN-FI|UN-FI 2E"},
    {"UN", "UNISYS", "BR 1002-ECF|BR-20 IF2 ECF-IF|BR-40 IF2 ECF-IF|BR400-IF ECF-IF|BRB 375 ECF-IF|ECF-IF BR401-IF"},
    {"UR", "URANO", "ECF-IF URANO/1EFREST|ECF-IF URANO/2EFCR|KIT URANO/2EFC|URANO/1EFC|URANO/2EFC|URANO/2EFE|ZPM/1EF"},
    {"YA", "YANCO", "ECF-IF YANCO 8000|ECF-IF YANCO8500"},
    {"ZT", "ZANTHUS",
     "1e|2E-ECF|ECF-IF QZ1000|IZ 11-ECF|IZ 21-ECF|IZ10-ECF|IZ20-ECF|IZ22|IZ41-ECF|IZ51|QZ 1001|QZ1000|"
     "QZ2000"},
    {"ZP", "ZPM", "ZPM/1EF|ZPM/2EFC"},
}};

char SufixoModelo(size_t AIndice) {
  return AIndice < 9 ? static_cast<char>('1' + AIndice) : static_cast<char>('A' + (AIndice - 9));
}

}  // namespace

void TVozuRFD::CriarArqRFDID(const std::string& NomeArq) {
  if (NomeArq.empty() || vero::rtl::FileExists(NomeArq)) return;
  const std::string CRLF = "\r\n";
  std::string texto = "[Marcas]" + CRLF;
  for (const TMarcaRFD& m : kMarcas) texto += std::string(m.Codigo) + "=" + m.Nome + CRLF;
  texto += CRLF + "[Modelos]" + CRLF;
  for (const TMarcaRFD& m : kMarcas) {
    const std::string modelos = m.Modelos;
    if (modelos.empty()) continue;
    size_t indice = 0, inicio = 0;
    while (inicio <= modelos.size()) {
      size_t fim = modelos.find('|', inicio);
      if (fim == std::string::npos) fim = modelos.size();
      texto += std::string(m.Codigo) + SufixoModelo(indice++) + "=" + modelos.substr(inicio, fim - inicio) + CRLF;
      inicio = fim + 1;
    }
  }
  GravarArquivoRFD(NomeArq, texto);
}

std::string TVozuRFD::AchaRFDID(const std::string& AID) {
  const std::string id = vero::rtl::Trim(AID);
  const std::string arquivo = GetArqRFDID();
  if (arquivo.empty() || id.size() < 2) return "";
  if (!vero::rtl::FileExists(arquivo)) CriarArqRFDID(arquivo);

  vero::rtl::TMemIniFile ini(arquivo);
  std::string resultado = ini.ReadString("Marcas", id.substr(0, 2), "");
  if (id.size() > 2) {
    const std::string modelo = ini.ReadString("Modelos", id.substr(0, 3), "");
    if (!modelo.empty()) resultado += " | " + modelo;
  }
  return resultado;
}

}  // namespace vero::fiscal_printer
