#include "boleto/banks/VozuBancoBTGPactual.h"


#include "boleto/core/VidoZizave.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;

namespace {
// Already UTF-8 here: no conversion from the Windows code page.
constexpr const char* kSem400 = "Não permitido para o layout CNAB400 deste banco.";
}  // namespace

std::unique_ptr<TVozuBancoClass> CriarBancoBTGPactual(TVozuBanco* owner) {
  return std::make_unique<TVozuBancoBTGPactual>(owner);
}

TVozuBancoBTGPactual::TVozuBancoBTGPactual(TVozuBanco* owner) : TVozuBancoClass(owner) {
  Digito = 1;
  Nome = "BTG Pactual";
  Numero = 208;
  TamanhoMaximoNossoNum = 11;
  TamanhoAgencia = 4;
  TamanhoConta = 7;
  TamanhoCarteira = 2;
  ValorTotalLote = 0.0;
  DensidadeGravacao = "01600";
  PesoFinalNossoNumero = 7;
  LayoutVersaoLote = 60;
  LayoutVersaoArquivo = 103;
}

// A carteira that is not a number fails here rather than print as zero.
int TVozuBancoBTGPactual::CarteiraNumero(TVozuTitulo* titulo) const { return vero::rtl::StrToInt(titulo->Carteira()); }

std::string TVozuBancoBTGPactual::FormataDigitoNossoNumero(TVozuCalcDigito& calc) {
  return calc.Resto == 1 ? std::string("P") : std::to_string(calc.Digito);
}

std::string TVozuBancoBTGPactual::ComporCampoLivre(TVozuTitulo* titulo) {
  const std::string& conta = Cedente()->Conta();
  return Cedente()->Agencia() + ZerosEsquerda(CarteiraNumero(titulo), 2) + titulo->GetNossoNumero() +
         (conta.size() > 7 ? conta.substr(conta.size() - 7) : conta) + "0";
}

std::string TVozuBancoBTGPactual::FormataNossoNumero(TVozuTitulo* titulo) {
  return ZerosEsquerda(CarteiraNumero(titulo), 3) + "/" + titulo->GetNossoNumero() + "-" + DigitoNossoNumero(titulo);
}

std::string TVozuBancoBTGPactual::FormataCodigoCedente(TVozuTitulo*) {
  const std::string& agencia = Cedente()->Agencia();
  return (agencia.size() > 4 ? agencia.substr(agencia.size() - 4) : agencia) + "/" + Cedente()->CodigoCedente;
}

void TVozuBancoBTGPactual::MontarHeaderRemessa400(int, std::vector<std::string>&) {
  throw vero::rtl::Exception(kSem400);
}

void TVozuBancoBTGPactual::ProcessarRetorno400(const std::vector<std::string>&) {
  throw vero::rtl::Exception(kSem400);
}

std::string TVozuBancoBTGPactual::MontarDetalheRemessa240(TVozuTitulo*) {
  throw EVidoZizave("Remessa CNAB240 não disponível para o " + Nome);
}

}  // namespace vero::boleto
