#include "documents/nfse/VozuNFSeXClass.h"

#include <utility>

#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/validation/FormatarDocumento.h"

namespace vero::documents::nfse {

namespace {

std::string TrocarTodos(std::string_view texto, std::string_view de, std::string_view para) {
  return vero::rtl::StringReplace(texto, de, para, vero::rtl::rfReplaceAll);
}

// Only the ASCII letters: the city name has already lost everything but
// letters and digits, and the portals expect plain lower case.
std::string MinusculasAscii(std::string texto) {
  for (char& c : texto) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return texto;
}

template <typename Lista>
void Trocar(std::unique_ptr<Lista>& atual, std::unique_ptr<Lista> nova) {
  // An absent list would leave the document without one.
  atual = nova ? std::move(nova) : std::make_unique<Lista>();
}

}  // namespace

void TNFSe::Clear() {
  NomeArq.clear();
  IdentificacaoRps.Tipo = TTipoRPS{};
  DataEmissao = 0;
  NaturezaOperacao = TnfseNaturezaOperacao::no1;
  RegimeEspecialTributacao = TnfseRegimeEspecialTributacao::retNenhum;
  OptanteSimplesNacional = TnfseSimNao::snNao;
  OptanteMEISimei = TnfseSimNao::snNao;
  IncentivadorCultural = TnfseSimNao::snNao;
  StatusRps = TStatusRPS::srNormal;
  RpsSubstituido.Numero.clear();
  RpsSubstituido.Serie.clear();
  RpsSubstituido.Tipo = TTipoRPS{};
  SituacaoNfse = TStatusNFSe::snNormal;
  NfseCancelamento.DataHora = 0;
  NfseSubstituidora.clear();
  Numero.clear();
  CodigoVerificacao.clear();
  Competencia = 0;
  NfseSubstituida.clear();
  OutrasInformacoes.clear();
  InformacoesComplementares.clear();
  ValorCredito = 0;
  TipoEmissao = TTipoEmissao::teNormalNFSe;
  EmpreitadaGlobal = TEmpreitadaGlobal::EgOutros;
  ModeloNFSe.clear();
  Canhoto = TnfseCanhoto::tcNenhum;
  LogradouLocalPrestacaoServico = TLogradouroLocalPrestacaoServico::llpTomador;
  Servico.ItemServico.Clear();
  Servico.Deducao.Clear();
  CondicaoPagamento.Parcelas.Clear();
  quartos_->Clear();
  email_->Clear();
  despesa_->Clear();
  genericos_->Clear();
  verAplic.clear();
  OptanteSN = TOptanteSN::osnNaoOptante;
  RegimeApuracaoSN = TRegimeApuracaoSN::raFederaisMunicipalpeloSN;
}

void TNFSe::SetQuartos(std::unique_ptr<TQuartoCollection> lista) { Trocar(quartos_, std::move(lista)); }
void TNFSe::SetDespesa(std::unique_ptr<TDespesaCollection> lista) { Trocar(despesa_, std::move(lista)); }
void TNFSe::Setemail(std::unique_ptr<TemailCollection> lista) { Trocar(email_, std::move(lista)); }
void TNFSe::SetGenericos(std::unique_ptr<TGenericosCollection> lista) { Trocar(genericos_, std::move(lista)); }

std::string TNFSe::LinkNFSe(TLinkNFSeParam* Param) const {
  if (Param == nullptr) return "";

  if (Param->CodVerif.empty()) Param->CodVerif = CodigoVerificacao;
  if (Param->NumeroNFSe.empty()) Param->NumeroNFSe = Numero;
  if (Param->ChaveAcesso.empty()) Param->ChaveAcesso = ChaveAcesso;
  if (Param->ValorServico.empty()) Param->ValorServico = vero::rtl::FloatToStr(Servico.Valores.ValorLiquidoNfse);
  if (Param->Cnpj.empty()) Param->Cnpj = Prestador.IdentificacaoPrestador.CNPJCPF;
  if (Param->InscMunic.empty()) Param->InscMunic = Prestador.IdentificacaoPrestador.InscricaoMunicipal;
  if (Param->ID.empty()) Param->ID = infNFSe.Id;

  std::string texto = Param->Ambiente == 0 ? Param->ProLinkURL : Param->HomLinkURL;

  texto = TrocarTodos(texto, "%CodVerif%", Param->CodVerif);
  texto = TrocarTodos(texto, "%CodVerifSoAlfanum%", vero::foundation::OnlyAlphaNum(Param->CodVerif));
  texto = TrocarTodos(texto, "%NumeroNFSe%", Param->NumeroNFSe);
  texto = TrocarTodos(texto, "%ChaveAcesso%", Param->ChaveAcesso);
  texto = TrocarTodos(texto, "%ValorServico%", Param->ValorServico);
  texto = TrocarTodos(texto, "%Cnpj%", Param->Cnpj);
  texto = TrocarTodos(texto, "%CnpjComMascara%", vero::foundation::FormatarCNPJouCPF(Param->Cnpj));
  texto = TrocarTodos(texto, "%InscMunic%", Param->InscMunic);
  texto = TrocarTodos(texto, "%xMunicipio%", MinusculasAscii(vero::foundation::OnlyAlphaNum(Param->xMunicipio)));
  texto = TrocarTodos(texto, "%ID%", Param->ID);

  // "%DataEmissao:<mask>%": the first one found fixes the mask; every
  // occurrence of that same placeholder becomes the issue date.
  constexpr std::string_view kData = "%DataEmissao:";
  const size_t inicio = texto.find(kData);
  if (inicio != std::string::npos) {
    const size_t fim = texto.find('%', inicio + kData.size());
    if (fim != std::string::npos) {
      const std::string mascara = texto.substr(inicio + kData.size(), fim - inicio - kData.size());
      const std::string marcador = texto.substr(inicio, fim - inicio + 1);
      texto = TrocarTodos(texto, marcador, vero::foundation::FormatDateBr(DataEmissao, mascara));
    }
  }
  return texto;
}

}  // namespace vero::documents::nfse
