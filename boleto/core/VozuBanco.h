#pragma once
// The bank facade: owns exactly one bank layout object and forwards every
// bank operation to it; setting TipoCobranca replaces that object by the
// class the bank switch names for the type.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "boleto/core/VidoZizaveTipos.h"
#include "foundation/runtime/Component.h"

namespace vero::boleto {

class TVidoZizave;
class TVozuBanco;
class TVozuBancoClass;
class TVozuTitulo;

// One line of the bank switch: the type, its name, the class the type
// selects, and how to build that class (empty while the layout is not
// built: the base class answers).
struct TVozuBancoTipoInfo {
  TVozuTipoCobranca Tipo;
  std::string_view Nome;
  std::string_view Classe;
  std::unique_ptr<TVozuBancoClass> (*Criar)(TVozuBanco* owner);
};
// Every type, in the order of the enumeration.
const TVozuBancoTipoInfo& InfoTipoCobranca(TVozuTipoCobranca tipo);
// The layout the bank switch names for the type (the base class for a type without one).
std::unique_ptr<TVozuBancoClass> CriarBancoClass(TVozuTipoCobranca tipo, TVozuBanco* owner);

class TVozuBanco : public vero::rtl::TComponent {
 public:
  // The owner must be the boleto component.
  explicit TVozuBanco(vero::rtl::TComponent* owner);
  ~TVozuBanco() override;

  TVidoZizave* VidoZizave() const { return fVidoZizave; }
  TVozuBancoClass* BancoClass() const { return fBancoClass.get(); }

  int Numero() const;
  int Digito() const;
  std::string Nome() const;
  int TamanhoMaximoNossoNum() const;
  void SetTamanhoMaximoNossoNum(int value);
  TVozuTipoCobranca TipoCobranca() const { return fTipoCobranca; }
  void SetTipoCobranca(TVozuTipoCobranca value);
  // Puts a layout built outside the bank switch in place of the current
  // one (a layout under test); the type stays as it was.
  void SubstituirBancoClass(std::unique_ptr<TVozuBancoClass> layout);
  const std::vector<std::string>& OrientacoesBanco() const;
  void SetOrientacoesBanco(const std::vector<std::string>& value);
  // Computed from the bank when empty.
  std::string LocalPagamento();
  void SetLocalPagamento(const std::string& value);
  int NumeroCorrespondente() const;
  int LayoutVersaoArquivo() const;
  void SetLayoutVersaoArquivo(int value);
  int LayoutVersaoLote() const;
  void SetLayoutVersaoLote(int value);
  int CasasDecimaisMoraJuros() const;
  void SetCasasDecimaisMoraJuros(int value);
  std::string DensidadeGravacao() const;
  void SetDensidadeGravacao(const std::string& value);
  std::string CIP;

  int TamanhoAgencia() const;
  int TamanhoConta() const;
  int TamanhoCarteira() const;
  std::string CodigosMoraAceitos() const;
  std::string CodigosGeracaoAceitos() const;

  std::string DescricaoTipoOcorrencia(TVozuTipoOcorrencia tipo) const;
  virtual std::string DescricaoTipoAlteracao(uint8_t tipo) const;
  virtual std::string CodigoTipoAlteracao(uint8_t tipo) const;
  std::string DescricaoMotivoRejeicao(TVozuTipoOcorrencia tipo, int motivo) const;
  std::string DigitoNossoNumero(TVozuTitulo* titulo) const;
  int CalculaTamanhoNossoNumero(const std::string& carteira, const std::string& nossoNumero,
                                const std::string& convenio) const;
  std::string FormataCarteira(TVozuTitulo* titulo) const;
  std::string FormataNossoNumero(TVozuTitulo* titulo) const;
  std::string ComporCodigoBarras(TVozuTitulo* titulo) const;
  std::string ComporLinhaDigitavel(const std::string& codigoBarras, TVozuTitulo* titulo) const;
  // The bank's line for the barcode with no title, digits only.
  std::string LinhaDigitavelNumerica(const std::string& codigoBarras) const;
  std::string FormataCodigoCedente(TVozuTitulo* titulo) const;
  void MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) const;
  void MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) const;
  void MontarTrailerRemessa400(std::vector<std::string>& remessa) const;
  std::string MontarHeaderRemessa240(int numeroRemessa) const;
  std::string MontarDetalheRemessa240(TVozuTitulo* titulo) const;
  std::string MontarTrailerRemessa240(const std::vector<std::string>& remessa) const;
  void NumerarRemessa240(std::vector<std::string>& remessa) const;
  void ProcessarRetorno400(const std::vector<std::string>& retorno) const;
  void ProcessarRetorno240(const std::vector<std::string>& retorno) const;
  std::string NomeArquivoRemessa() const;
  void ValidaNomeCedente() const;
  void ValidaConta() const;
  void ValidaContaDigito() const;
  void ValidaAgencia() const;
  void ValidaAgenciaDigito() const;
  void ValidaIndicadorSituacao() const;

 private:
  TVidoZizave* fVidoZizave;
  std::unique_ptr<TVozuBancoClass> fBancoClass;
  TVozuTipoCobranca fTipoCobranca = TVozuTipoCobranca::cobNenhum;
  std::string fLocalPagamento;
};

}  // namespace vero::boleto
