#include "boleto/banks/VozuBancoBradescoMoneyPlus.h"

#include <string_view>
#include <utility>

#include "boleto/core/VidoZizave.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;

namespace {
using ParEspecie = std::pair<std::string_view, std::string_view>;

constexpr ParEspecie kEspecies240[] = {
    {"CH", "01"},  {"DM", "02"},  {"DMI", "03"}, {"DS", "04"}, {"DSI", "05"}, {"DR", "06"},  {"LC", "07"},
    {"NCC", "08"}, {"NCE", "09"}, {"NCI", "10"}, {"NCR", "11"}, {"NP", "12"}, {"NPR", "13"}, {"TM", "14"},
    {"TS", "15"},  {"NS", "16"},  {"RC", "17"},  {"FAT", "18"}, {"ND", "19"}, {"AP", "20"},  {"ME", "21"},
    {"PC", "22"},  {"NF", "23"},  {"DD", "24"},  {"CPR", "25"},
};

// The 400 list differs from the 240 one only from code 23 on: PF, not NF.
constexpr ParEspecie kEspecies400[] = {
    {"CH", "01"},  {"DM", "02"},  {"DMI", "03"}, {"DS", "04"}, {"DSI", "05"}, {"DR", "06"},  {"LC", "07"},
    {"NCC", "08"}, {"NCE", "09"}, {"NCI", "10"}, {"NCR", "11"}, {"NP", "12"}, {"NPR", "13"}, {"TM", "14"},
    {"TS", "15"},  {"NS", "16"},  {"RC", "17"},  {"FAT", "18"}, {"ND", "19"}, {"AP", "20"},  {"ME", "21"},
    {"PC", "22"},  {"PF", "23"},  {"DD", "24"},  {"CPR", "25"}, {"WT", "26"}, {"DAE", "27"}, {"DAM", "28"},
    {"DAU", "29"}, {"EC", "30"},  {"CC", "31"},  {"BP", "32"},  {"OU", "99"},
};

// Layout version 2 of the 400 file: its own short list.
constexpr ParEspecie kEspecies400Versao2[] = {
    {"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"CS", "04"},  {"REC", "05"},
    {"LC", "10"}, {"ND", "11"}, {"DS", "12"}, {"BDP", "32"}, {"OU", "99"},
};

using T = TVozuTipoOcorrencia;
using ParInstrucao = std::pair<std::string_view, T>;

constexpr ParInstrucao kInstrucoes240[] = {
    {"02", T::toRemessaBaixar},
    {"04", T::toRemessaConcederAbatimento},
    {"05", T::toRemessaCancelarAbatimento},
    {"06", T::toRemessaAlterarVencimento},
    {"07", T::toRemessaConcederDesconto},
    {"08", T::toRemessaCancelarDesconto},
    {"09", T::toRemessaProtestar},
    {"10", T::toRemessaCancelarInstrucaoProtestoBaixa},
    {"11", T::toRemessaCancelarInstrucaoProtesto},
    {"13", T::toRemessaDispensarJuros},
    {"15", T::toRemessaDispensarMulta},
    {"31", T::toRemessaAlterarNomeEnderecoSacado},
    {"45", T::toRemessaNegativacaoSemProtesto},
    {"46", T::toRemessaBaixaTituloNegativadoSemProtesto},
};

constexpr ParInstrucao kInstrucoes400[] = {
    {"02", T::toRemessaBaixar},
    {"03", T::toRemessaProtestoFinsFalimentares},
    {"04", T::toRemessaConcederAbatimento},
    {"05", T::toRemessaCancelarAbatimento},
    {"06", T::toRemessaAlterarVencimento},
    {"07", T::toRemessaAlterarControleParticipante},
    {"08", T::toRemessaAlterarNumeroControle},
    {"09", T::toRemessaProtestar},
    {"18", T::toRemessaCancelarInstrucaoProtestoBaixa},
    {"19", T::toRemessaCancelarInstrucaoProtesto},
    {"20", T::toRemessaAlterarValorTitulo},
    {"23", T::toRemessaTransferenciaCarteira},
    {"24", T::toRemessaDevTransferenciaCarteira},
    {"31", T::toRemessaOutrasOcorrencias},
};

// Codes read back map to kinds with one table for both files; it is not the
// inverse of either writing table.
constexpr ParInstrucao kInstrucoesLidas[] = {
    {"02", T::toRemessaBaixar},
    {"03", T::toRemessaProtestoFinsFalimentares},
    {"04", T::toRemessaConcederAbatimento},
    {"05", T::toRemessaCancelarAbatimento},
    {"06", T::toRemessaAlterarVencimento},
    {"07", T::toRemessaAlterarControleParticipante},
    {"08", T::toRemessaAlterarNumeroControle},
    {"09", T::toRemessaProtestar},
    {"18", T::toRemessaCancelarInstrucaoProtestoBaixa},
    {"19", T::toRemessaCancelarInstrucaoProtesto},
    {"22", T::toRemessaTransfCessaoCreditoIDProd10},
    {"23", T::toRemessaTransferenciaCarteira},
    {"24", T::toRemessaDevTransferenciaCarteira},
    {"31", T::toRemessaOutrasOcorrencias},
    {"68", T::toRemessaAcertarRateioCredito},
    {"69", T::toRemessaCancelarRateioCredito},
};

template <size_t N>
const std::string_view* Procurar(const ParEspecie (&lista)[N], const std::string& especie) {
  for (const auto& par : lista)
    if (especie == par.first) return &par.second;
  return nullptr;
}
}  // namespace

std::unique_ptr<TVozuBancoClass> CriarBancoMoneyPlus(TVozuBanco* owner) {
  return std::make_unique<TVozuBancoBradescoMoneyPlus>(owner);
}

TVozuBancoBradescoMoneyPlus::TVozuBancoBradescoMoneyPlus(TVozuBanco* owner) : TVozuBancoClass(owner) {
  Numero = 274;
  Digito = 7;
  Nome = "MONEYPLUS";
  TamanhoMaximoNossoNum = 11;
  TamanhoAgencia = 4;
  TamanhoConta = 7;
  TamanhoCarteira = 2;
  LayoutVersaoArquivo = 84;
  LayoutVersaoLote = 42;
  DensidadeGravacao = "06250";
  PesoInicialNossoNumero = 2;
  PesoFinalNossoNumero = 7;
  IdentificacaoSistema = "MX";
  DigitosSequenciaRemessa = 7;
}

// Remainder 1 has no decimal digit: the bank prints "P".
std::string TVozuBancoBradescoMoneyPlus::FormataDigitoNossoNumero(TVozuCalcDigito& calc) {
  if (calc.Resto == 1) return "P";
  if (calc.Resto == 0) return "0";
  return std::to_string(11 - calc.Resto);
}

// Carteira and number as the title holds them: nothing added or cut.
std::string TVozuBancoBradescoMoneyPlus::ComporCampoLivre(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  return PadLeft(OnlyNumber(c->Agencia()), TamanhoAgencia, '0') + titulo->Carteira() + titulo->GetNossoNumero() +
         PadLeft(vero::rtl::RightStr(c->Conta(), 7), 7, '0') + "0";
}

std::string TVozuBancoBradescoMoneyPlus::CodigoEspecieDoc(TVozuTitulo* titulo) {
  const std::string especie = vero::rtl::UpperCase(titulo->EspecieDoc);
  if (VidoZizave()->LayoutRemessa == TVozuLayoutRemessa::c240) {
    const std::string_view* codigo = Procurar(kEspecies240, especie);
    return codigo != nullptr ? std::string(*codigo) : "99";
  }
  if (LayoutVersaoArquivo == 2) {
    const std::string_view* codigo = Procurar(kEspecies400Versao2, especie);
    return codigo != nullptr ? std::string(*codigo) : titulo->EspecieDoc;
  }
  const std::string_view* codigo = Procurar(kEspecies400, especie);
  return codigo != nullptr ? std::string(*codigo) : std::string();
}

TVozuTipoOcorrencia TVozuBancoBradescoMoneyPlus::TipoOcorrenciaRemessaDoCodigo(int codigo) {
  const std::string texto = ZerosEsquerda(codigo, 2);
  for (const auto& [c, tipo] : kInstrucoesLidas)
    if (texto == c) return tipo;
  return T::toRemessaRegistrar;
}

std::string TVozuBancoBradescoMoneyPlus::CodigoOcorrenciaRemessa(TVozuTipoOcorrencia tipo) {
  auto procurar = [tipo](const auto& lista) -> std::string {
    for (const auto& [c, t] : lista)
      if (t == tipo) return std::string(c);
    return "01";
  };
  return VidoZizave()->LayoutRemessa == TVozuLayoutRemessa::c240 ? procurar(kInstrucoes240) : procurar(kInstrucoes400);
}

std::string TVozuBancoBradescoMoneyPlus::FormataNossoNumero(TVozuTitulo* titulo) {
  return titulo->Carteira() + "/" + titulo->GetNossoNumero() + "-" + DigitoNossoNumero(titulo);
}

std::string TVozuBancoBradescoMoneyPlus::FormataCodigoCedente(TVozuTitulo*) {
  const TVozuCedente* c = Cedente();
  return vero::rtl::RightStr(c->Agencia(), 4) + " / " + std::to_string(vero::rtl::StrToInt64Def(c->Conta(), 0)) +
         "-" + c->ContaDigito;
}

void TVozuBancoBradescoMoneyPlus::MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>&) {
  throw EVidoZizave("Remessa CNAB400 não disponível para o banco " + Nome + ": título " + titulo->GetNossoNumero());
}

std::string TVozuBancoBradescoMoneyPlus::MontarDetalheRemessa240(TVozuTitulo* titulo) {
  throw EVidoZizave("Remessa CNAB240 não disponível para o banco " + Nome + ": título " + titulo->GetNossoNumero());
}

}  // namespace vero::boleto
