#include "boleto/banks/VozuBancoMercantil.h"

#include <cmath>

#include "boleto/banks/tabelas/VozuBancoMercantilOcorrencias.h"
#include "boleto/core/PadraoCNAB.h"
#include "boleto/core/VidoZizave.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;
using F = TFormatoCampoCNAB;
using T = TVozuTipoOcorrencia;

namespace {
constexpr TDiferencaCNAB kDifHeader400[] = {
    RemoverCampo("CodigoCedente"),
    IncluirCampo({"Agencia", 27, 4, F::Texto}),
    IncluirCampo({"CNPJCPF", 31, 15, F::Numero}),
    TrocarCampo({"Banco", 77, 3, F::Numero, "389"}),
    TrocarCampo({"NomeBanco", 80, 15, F::Texto, "BANCO MERCANTIL"}),
    IncluirCampo({"Versao", 382, 8, F::Texto, "01600"}),
    IncluirCampo({"NumeroRemessa", 390, 5, F::Numero}),
    TrocarCampo({"Sequencia", 395, 6, F::Numero}),
};
TLayoutCNAB Header400() {
  static const TLayoutBancoCNAB t{"Mercantil", TRegistroPadraoCNAB::Header400, kDifHeader400};
  return t;
}

constexpr TDiferencaCNAB kDifDetalhe400[] = {
    RemoverCampo("ValorIOF"),
    RemoverCampo("ValorAbatimento"),
    IncluirCampo({"CodigoMulta", 2, 3, F::Numero}),
    IncluirCampo({"PercentualMulta", 5, 13, F::Numero}),
    IncluirCampo({"DataMulta", 18, 6, F::Data}),
    IncluirCampo({"CodigoCedente", 29, 9, F::Numero}),
    TrocarCampo({"SeuNumero", 38, 25, F::Numero}),
    IncluirCampo({"NossoNumero", 63, 15, F::Texto}),
    IncluirCampo({"CNPJCPFCedente", 83, 15, F::Numero}),
    IncluirCampo({"ValorTitulo", 98, 10, F::Centavos}),
    IncluirCampo({"Identificacao", 108, 1, F::Numero, "1"}),
    IncluirCampo({"Banco", 140, 3, F::Numero, "389"}),
    IncluirCampo({"AgenciaCobradora", 143, 5, F::Numero, "00000"}),
    IncluirCampo({"EspecieDoc", 148, 2, F::Numero, "01"}),
    IncluirCampo({"Instrucao1", 157, 2, F::Texto}),
    IncluirCampo({"Instrucao2", 159, 2, F::Texto}),
    IncluirCampo({"MoraDiaria", 161, 13, F::Numero}),
    IncluirCampo({"Zeros193", 193, 13, F::Numero, "0"}),
    IncluirCampo({"Zeros206", 206, 13, F::Numero, "0"}),
    IncluirCampo({"NomeAvalista", 352, 30, F::Texto}),
    IncluirCampo({"Moeda", 394, 1, F::Numero, "1"}),
};
TLayoutCNAB Detalhe400() {
  static const TLayoutBancoCNAB t{"Mercantil", TRegistroPadraoCNAB::Detalhe400, kDifDetalhe400};
  return t;
}

TLayoutCNAB Trailer400() { return PadraoCNAB(TRegistroPadraoCNAB::Trailer400); }

}  // namespace

std::unique_ptr<TVozuBancoClass> CriarBancoMercantil(TVozuBanco* owner) {
  return std::make_unique<TVozuBancoMercantil>(owner);
}

namespace {
const TLayoutsCNAB& LayoutsCNAB();
}  // namespace

TVozuBancoMercantil::TVozuBancoMercantil(TVozuBanco* owner) : TVozuBancoClass(owner) {
  DefinirTabelasOcorrencia(kOcorrenciasMercantil);
  DefinirLayoutsCNAB(LayoutsCNAB());
  Digito = 1;
  Nome = "Banco Mercantil";
  Numero = 389;
  TamanhoMaximoNossoNum = 6;
  TamanhoCarteira = 2;
}

namespace {
// The records this bank writes and reads its own way.
const TLayoutsCNAB& LayoutsCNAB() {
  static constexpr TLayoutsCNAB kLayouts{
      .Header400 = &Header400,
      .Detalhe400 = &Detalhe400,
      .Trailer400 = &Trailer400,
  };
  return kLayouts;
}
}  // namespace

TTabelaOcorrenciasCNAB TVozuBancoMercantil::OcorrenciasRetorno() { return kOcorrenciasMercantil.RetornoComum; }
TTabelaOcorrenciasCNAB TVozuBancoMercantil::OcorrenciasRemessa() { return kOcorrenciasMercantil.RemessaDoCodigo; }

// A modality stored with blanks around it, or a carteira of other than two
// characters, would shift every field after it: both are brought to two.
std::string TVozuBancoMercantil::Modalidade() const {
  const std::string modalidade = vero::rtl::Trim(Cedente()->Modalidade);
  return modalidade.size() == 2 ? modalidade : std::string("22");
}

std::string TVozuBancoMercantil::Carteira(TVozuTitulo* titulo) const { return PadLeft(titulo->Carteira(), 2, '0'); }

std::string TVozuBancoMercantil::DigitoNossoNumero(TVozuTitulo* titulo) {
  TVozuCalcDigito& calc = CalcDigito();
  calc.CalculoPadrao();
  calc.PesoAtual = 2;
  calc.Documento = Cedente()->Agencia() + Modalidade() + Carteira(titulo) + PadRight(titulo->GetNossoNumero(), 6, '0');
  calc.Calcular();
  return std::to_string(calc.Digito);
}

std::string TVozuBancoMercantil::NossoNumeroComDigito(TVozuTitulo* titulo) {
  return PadRight(Cedente()->Agencia(), 4, '0') + Modalidade() + Carteira(titulo) +
         PadRight(titulo->GetNossoNumero(), 6, '0') + DigitoNossoNumero(titulo);
}

std::string TVozuBancoMercantil::FormataNossoNumero(TVozuTitulo* titulo) {
  return NossoNumeroComDigito(titulo).substr(4);
}

std::string TVozuBancoMercantil::FormataCodigoCedente(TVozuTitulo*) {
  const TVozuCedente* c = Cedente();
  return c->Agencia() + "-" + c->AgenciaDigito + "/" + c->CodigoCedente;
}

std::string TVozuBancoMercantil::ComporCampoLivre(TVozuTitulo* titulo) {
  return NossoNumeroComDigito(titulo) + PadRight(Cedente()->CodigoCedente, 9, '0') +
         (titulo->ValorDesconto > Currency{} ? "0" : "2");
}

void TVozuBancoMercantil::MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(Header400(), 400,
                                          {
                                              {"Agencia", OnlyNumber(c->Agencia())},
                                              {"CNPJCPF", OnlyCPFCNPJAlphaNum(c->CNPJCPF())},
                                              {"NomeCedente", c->Nome},
                                              {"DataGravacao", TValorCNAB::Data(vero::rtl::Now())},
                                              {"NumeroRemessa", numeroRemessa},
                                              {"Sequencia", static_cast<int64_t>(remessa.size()) + 1},
                                          })));
}

void TVozuBancoMercantil::MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();
  const bool multa = titulo->PercentualMulta > 0;
  remessa.push_back(MaiusculasRemessa(
      MontarRegistroCNAB(
          Detalhe400(), 400,
          {
              {"CodigoMulta", multa ? "092" : "000"},
              {"PercentualMulta", CentesimosParCNAB(titulo->PercentualMulta)},
              {"DataMulta", TValorCNAB::Data(titulo->Vencimento() + 1)},
              {"CodigoCedente", c->CodigoCedente},
              {"SeuNumero", titulo->SeuNumero},
              {"NossoNumero", NossoNumeroComDigito(titulo)},
              {"CNPJCPFCedente", OnlyCPFCNPJAlphaNum(c->CNPJCPF())},
              {"ValorTitulo", titulo->ValorDocumento()},
              {"Ocorrencia", CodigoOcorrenciaRemessa(titulo->OcorrenciaOriginal()->Tipo)},
              {"NumeroDocumento", titulo->NumeroDocumento},
              {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
              {"ValorDocumento", titulo->ValorDocumento()},
              {"Aceite", CodigoAceiteImpressao(titulo)},
              {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
              {"Instrucao1", PadRight(titulo->Instrucao1, 2, '0')},
              {"Instrucao2", PadRight(titulo->Instrucao2, 2, '0')},
              {"MoraDiaria", CentesimosParCNAB(titulo->ValorMoraJuros)},
              {"DataDesconto", TValorCNAB::Data(titulo->DataDesconto)},
              {"ValorDesconto", titulo->ValorDesconto},
              {"TipoSacado", CodigoTipoSacado(titulo)},
              {"CNPJCPFSacado", OnlyCPFCNPJAlphaNum(s->CNPJCPF)},
              {"NomeSacado", s->NomeSacado},
              {"EnderecoSacado", s->Logradouro + s->Numero},
              {"BairroSacado", s->Bairro},
              {"CEPSacado", PadRight(s->CEP, 8, '0')},
              {"CidadeSacado", s->Cidade},
              {"UFSacado", s->UF},
              {"NomeAvalista", s->NomeAvalista()},
              {"Sequencia", static_cast<int64_t>(remessa.size()) + 1},
          })));
}

void TVozuBancoMercantil::MontarTrailerRemessa400(std::vector<std::string>& remessa) {
  remessa.push_back(MaiusculasRemessa(
      MontarRegistroCNAB(Trailer400(), 400, {{"Sequencia", static_cast<int64_t>(remessa.size()) + 1}})));
}

// The base would write headers and trailers around no titles at all.
std::string TVozuBancoMercantil::MontarDetalheRemessa240(TVozuTitulo*) {
  throw EVidoZizave("Remessa CNAB240 não disponível para o " + Nome);
}

std::string TVozuBancoMercantil::DescricaoTipoOcorrencia(TVozuTipoOcorrencia tipo) {
  const TOcorrenciaCNAB* o = OcorrenciaDoTipo(TabelasOcorrencia().RetornoComum, tipo);
  return ZerosEsquerda(o != nullptr ? o->Codigo : 0, 2) + "-" + std::string(o != nullptr ? o->Texto : "");
}

}  // namespace vero::boleto
