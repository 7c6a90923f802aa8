#include "boleto/banks/VozuBancoMercantil.h"

#include <cmath>

#include "boleto/banks/tabelas/VozuBancoMercantilOcorrencias.h"
#include "boleto/core/VidoZizave.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;
using F = TFormatoCampoCNAB;
using T = TVozuTipoOcorrencia;

namespace {
constexpr TCampoCNAB kHeader400[] = {
    {"Identificacao", 1, 11, F::Texto, "01REMESSA01"},
    {"Servico", 12, 15, F::Texto, "COBRANCA"},
    {"Agencia", 27, 4, F::Texto},
    {"CNPJCPF", 31, 15, F::Numero},
    {"", 46, 1, F::Texto},
    {"NomeCedente", 47, 30, F::Texto},
    {"Banco", 77, 3, F::Numero, "389"},
    {"NomeBanco", 80, 15, F::Texto, "BANCO MERCANTIL"},
    {"DataGravacao", 95, 6, F::Data},
    {"", 101, 281, F::Texto},
    {"Versao", 382, 8, F::Texto, "01600"},
    {"NumeroRemessa", 390, 5, F::Numero},
    {"Sequencia", 395, 6, F::Numero},
};

constexpr TCampoCNAB kDetalhe400[] = {
    {"TipoRegistro", 1, 1, F::Numero, "1"},
    {"CodigoMulta", 2, 3, F::Numero},
    {"PercentualMulta", 5, 13, F::Numero},
    {"DataMulta", 18, 6, F::Data},
    {"", 24, 5, F::Texto},
    {"CodigoCedente", 29, 9, F::Numero},
    {"SeuNumero", 38, 25, F::Numero},
    {"NossoNumero", 63, 15, F::Texto},
    {"", 78, 5, F::Texto},
    {"CNPJCPFCedente", 83, 15, F::Numero},
    {"ValorTitulo", 98, 10, F::Centavos},
    {"Identificacao", 108, 1, F::Numero, "1"},
    {"Ocorrencia", 109, 2, F::Numero},
    {"NumeroDocumento", 111, 10, F::Texto},
    {"Vencimento", 121, 6, F::Data},
    {"ValorDocumento", 127, 13, F::Centavos},
    {"Banco", 140, 3, F::Numero, "389"},
    {"AgenciaCobradora", 143, 5, F::Numero, "00000"},
    {"EspecieDoc", 148, 2, F::Numero, "01"},
    {"Aceite", 150, 1, F::Texto},
    {"DataDocumento", 151, 6, F::Data},
    {"Instrucao1", 157, 2, F::Texto},
    {"Instrucao2", 159, 2, F::Texto},
    {"MoraDiaria", 161, 13, F::Numero},
    {"DataDesconto", 174, 6, F::Data},
    {"ValorDesconto", 180, 13, F::Centavos},
    {"Zeros193", 193, 13, F::Numero, "0"},
    {"Zeros206", 206, 13, F::Numero, "0"},
    {"TipoSacado", 219, 2, F::Numero},
    {"CNPJCPFSacado", 221, 14, F::Numero},
    {"NomeSacado", 235, 40, F::Texto},
    {"EnderecoSacado", 275, 40, F::Texto},
    {"BairroSacado", 315, 12, F::Texto},
    {"CEPSacado", 327, 8, F::Texto},
    {"CidadeSacado", 335, 15, F::Texto},
    {"UFSacado", 350, 2, F::Texto},
    {"NomeAvalista", 352, 30, F::Texto},
    {"", 382, 12, F::Texto},
    {"Moeda", 394, 1, F::Numero, "1"},
    {"Sequencia", 395, 6, F::Numero},
};

constexpr TCampoCNAB kTrailer400[] = {
    {"TipoRegistro", 1, 1, F::Numero, "9"},
    {"", 2, 393, F::Texto},
    {"Sequencia", 395, 6, F::Numero},
};

}  // namespace

std::unique_ptr<TVozuBancoClass> CriarBancoMercantil(TVozuBanco* owner) {
  return std::make_unique<TVozuBancoMercantil>(owner);
}

TVozuBancoMercantil::TVozuBancoMercantil(TVozuBanco* owner) : TVozuBancoClass(owner) {
  DefinirTabelasOcorrencia(kOcorrenciasMercantil);
  Digito = 1;
  Nome = "Banco Mercantil";
  Numero = 389;
  TamanhoMaximoNossoNum = 6;
  TamanhoCarteira = 2;
}

TLayoutCNAB TVozuBancoMercantil::LayoutHeader400() { return kHeader400; }
TLayoutCNAB TVozuBancoMercantil::LayoutDetalhe400() { return kDetalhe400; }
TLayoutCNAB TVozuBancoMercantil::LayoutTrailer400() { return kTrailer400; }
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
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(kHeader400, 400,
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
          kDetalhe400, 400,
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
      MontarRegistroCNAB(kTrailer400, 400, {{"Sequencia", static_cast<int64_t>(remessa.size()) + 1}})));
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
