// Quattro cheque printing: the fields go one command each, then the print
// command names the bank and the layout digits the printer expects for it.

#include <cmath>
#include <cstdint>

#include "fiscal_printer/drivers/VozuECFQuattro.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;

namespace {

// Bank number in characters 1-3, then its layout digits; used when no
// layout file is there. Bank 356 has two lines: the first one wins.
constexpr const char* kFormatosCheque[] = {
    "00108080607071005", "00308080707061005", "00408080707071005", "00808080607061005", "02108080706071005",
    "02208080607071005", "02408080607071005", "02708080707061005", "02908120607081005", "03108080706071005",
    "03208070607081005", "03308080608071005", "03408070607071005", "03608070707061005", "03708080706071005",
    "03808110707061005", "04108070708071005", "04808080606061005", "07008080707071005", "10408080708091005",
    "15110070607071005", "15308080608061005", "18408080707071005", "20108090706061005", "21408080808081005",
    "23008080805091005", "23108080706081005", "23308080707061005", "23709090706071005", "24408080607071005",
    "25808100607061005", "26708080808061005", "29108060706071005", "29408080607071005", "30808080607071005",
    "32008080707081005", "34108100808081005", "34708090607081005", "35108080606081005", "35308080606061005",
    "35608110506061005", "35609100605071005", "36608090607061005", "36908090607061005", "37008070707061005",
    "37208080706081005", "37608100808081005", "38908100807081005", "39208070807071005", "39408060707091005",
    "39908080707071005", "40909090706061005", "42008070706071005", "42208080707071005", "42408100706071005",
    "47208060707081005", "47908100607061005", "48708080607071005", "48908070707071005", "49908070707071005",
    "61108080707061005", "74514070706071005", "90005050505050505",
};

std::string Trecho(const std::string& s, size_t APos, size_t ATam) {
  return APos < s.size() ? s.substr(APos, ATam) : "";
}

}  // namespace

void TVozuECFQuattro::CarregaFormatoCheque() {
  if (!ArquivoFormatoCheque.empty() && !FileExists(ArquivoFormatoCheque)) {
    const std::string nome = ArquivoFormatoCheque;
    ArquivoFormatoCheque.clear();
    throw EVozuECFErro("Arquivo " + nome + " não encontrado. Valores padrões serão utilizados.");
  }
  const std::string arq =
      ArquivoFormatoCheque.empty() ? vero::foundation::ApplicationPath() + "Formato_cheque.txt" : ArquivoFormatoCheque;
  FormatosCheque.Clear();
  if (FileExists(arq)) {
    FormatosCheque.LoadFromFile(arq);
    return;
  }
  for (const char* l : kFormatosCheque) FormatosCheque.Add(l);
}

std::string TVozuECFQuattro::AchaModeloBanco(const std::string& Banco) {
  const std::string chave = vero::foundation::Poem_Zeros(Trim(Banco), 3);
  if (FormatosCheque.Count() == 0) CarregaFormatoCheque();
  for (int i = 0; i < FormatosCheque.Count(); ++i)
    if (FormatosCheque[i].substr(0, 3) == chave) return vero::foundation::OnlyNumber(Trecho(FormatosCheque[i], 3, std::string::npos));
  return "";
}

void TVozuECFQuattro::ImprimeCheque(const std::string& Banco, double Valor, const std::string& Favorecido,
                                    const std::string& Cidade, TDateTime Data, const std::string& Observacao) {
  if (FormatosCheque.Count() == 0) CarregaFormatoCheque();
  const int64_t centavos = static_cast<int64_t>(std::nearbyint(Valor * 100));
  if (centavos < 0 || centavos > 999999999999LL)
    throw EVozuECFCMDInvalido("Valor " + std::to_string(Valor) + " não cabe em 12 dígitos");
  EnviaComando("5901" + Favorecido.substr(0, 65));
  EnviaComando("5902" + Cidade.substr(0, 30));
  EnviaComando("5903" + FormatDateTime("ddmmyy", Data));
  EnviaComando("5904" + vero::foundation::Poem_Zeros(centavos, 12));
  EnviaComando("5905" + Trecho(Observacao, 0, 60));
  EnviaComando("5906" + Trecho(Observacao, 60, 60));
  EnviaComando("5907Real");
  EnviaComando("5908Reais");
  int banco = 1;
  if (!TryStrToInt(Trim(Banco), banco)) banco = 1;
  const std::string b = vero::foundation::Poem_Zeros(static_cast<int64_t>(banco), 3);
  const std::string modelo = AchaModeloBanco(b);
  AguardaImpressao = true;
  EnviaComando("5909" + b + "S" + modelo, 30);
}

void TVozuECFQuattro::CancelaImpressaoCheque() {
  throw EVozuECFErro("Impressora " + ModeloStr +
                     " não possui comando para cancelar a impressão de cheques. \r\n"
                     "Por favor desligue e ligue a impressora ou insira um documento.");
}

}  // namespace vero::fiscal_printer
