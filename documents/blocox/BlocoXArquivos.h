#pragma once
// The Bloco X files: the base every file shares (generation, signing,
// saving), the Z-reduction file with its partial totalizers, products and
// services, and the stock file with its products. Each file is written in
// the older form (erv0204) or the newer one (erv0205, erv0206) from the
// element tables of BlocoXArquivosCampos.h.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "documents/blocox/BlocoXConfiguracoes.h"
#include "documents/core/xml/Gerador.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::blocox {

class TRivaVivudE;

enum class TTipoCodigoBlocoX : uint8_t { tcGTIN, tcEAN, tcProprio };
enum class TSituacaoTributariaBlocoX : uint8_t {
  stIsento,
  stNaoTributado,
  stSubstituicaoTributaria,
  stTributado,
  stTributadoISSQN,
};
enum class TIpptBlocoX : uint8_t { ipProprio, ipTerceiros };

// A value outside its list gives "".
std::string TipoCodigoToStr(TTipoCodigoBlocoX AValue);
std::string SituacaoTributariaToStr(TSituacaoTributariaBlocoX AValue);
std::string IpptToStr(TIpptBlocoX AValue);

// An owned list of items, each added through Add.
template <typename T>
class TListaBlocoX {
 public:
  T& Add() { return *fItens.emplace_back(std::make_unique<T>()); }
  int Count() const { return static_cast<int>(fItens.size()); }
  T& operator[](int i) { return *fItens.at(static_cast<size_t>(i)); }
  const T& operator[](int i) const { return *fItens.at(static_cast<size_t>(i)); }
  void Clear() { fItens.clear(); }

 private:
  std::vector<std::unique_ptr<T>> fItens;
};

struct TRivaVivudE_Codigo {
  TTipoCodigoBlocoX Tipo = TTipoCodigoBlocoX::tcGTIN;
  std::string CodigoGTIN;
  std::string CodigoCEST;
  std::string CodigoNCMSH;
  std::string CodigoProprio;
};

struct TRivaVivudE_Produto {
  TRivaVivudE_Codigo Codigo;
  std::string Descricao;
  double ValorUnitario = 0;
  TIpptBlocoX Ippt = TIpptBlocoX::ipProprio;
  double Aliquota = 0;
  std::string Unidade;
  double Quantidade = 0;
  double ValorDesconto = 0;
  double ValorAcrescimo = 0;
  double ValorCancelamento = 0;
  double ValorTotalLiquido = 0;
  bool IsArredondado = false;
  TSituacaoTributariaBlocoX SituacaoTributaria = TSituacaoTributariaBlocoX::stIsento;
  double ValorTotalAquisicao = 0;
  double QuantidadeTotalAquisicao = 0;
  double ValorTotalICMSDebitoFornecedor = 0;
  double ValorBaseCalculoICMSST = 0;
  double ValorTotalICMSST = 0;
};

// Services have the products' fields.
struct TRivaVivudE_Servico : TRivaVivudE_Produto {};

using TRivaVivudE_Produtos = TListaBlocoX<TRivaVivudE_Produto>;
using TRivaVivudE_Servicos = TListaBlocoX<TRivaVivudE_Servico>;

struct TRivaVivudE_Totalizador {
  std::string Nome;
  double Valor = 0;
  TRivaVivudE_Produtos Produtos;
  TRivaVivudE_Servicos Servicos;
};

using TRivaVivudE_Totalizadores = TListaBlocoX<TRivaVivudE_Totalizador>;

class TRivaVivudE_BaseFile {
 public:
  explicit TRivaVivudE_BaseFile(TRivaVivudE& AOwner);
  virtual ~TRivaVivudE_BaseFile();
  TRivaVivudE_BaseFile(const TRivaVivudE_BaseFile&) = delete;
  TRivaVivudE_BaseFile& operator=(const TRivaVivudE_BaseFile&) = delete;

  // The base does neither: "Método não implementado ..." for a class that
  // has no file of its own.
  virtual void GerarXML(bool Assinar = false);
  virtual void SaveToFileName(const std::string& NomeArquivo, bool Assinar = false);

  const std::string& XMLOriginal() const { return fXMLOriginal; }
  const std::string& XMLAssinado() const { return fXMLAssinado; }
  bool RemoverDeclaracao() const { return fRemoverDeclaracao; }
  void SetRemoverDeclaracao(bool AValue) { fRemoverDeclaracao = AValue; }
  // The latest file's generator; each file is written by a new one that
  // takes over its settings.
  TGerador& Gerador() { return *fGerador; }

 protected:
  TRivaVivudE& Owner() { return fOwner; }
  // Empties both texts and starts a new generator.
  void IniciarGeracao();
  // The declaration, the root with its version attribute, "Mensagem".
  void AbrirArquivo(const std::string& ARaiz);
  void FecharArquivo(const std::string& ARaiz);
  // Keeps the output, signs it on request and, for the requests, drops the
  // signed text's declaration.
  void ConcluirGeracao(const std::string& ARaiz, bool Assinar);
  // The signed text, else the unsigned one, replacing the file.
  void GravarArquivo(const std::string& NomeArquivo);
  void GerarEstabelecimento();
  void GerarPafEcf();
  // 204 for the older form, 205 or 206 for the newer.
  double VersaoLeiaute();

 private:
  TRivaVivudE& fOwner;
  std::unique_ptr<TGerador> fGerador;
  std::string fXMLOriginal;
  std::string fXMLAssinado;
  bool fRemoverDeclaracao = false;
};

class TRivaVivudE_ReducaoZ : public TRivaVivudE_BaseFile {
 public:
  explicit TRivaVivudE_ReducaoZ(TRivaVivudE& AOwner) : TRivaVivudE_BaseFile(AOwner) {}

  void GerarXML(bool Assinar = false) override;
  void SaveToFileName(const std::string& NomeArquivo, bool Assinar = false) override;

  double VendaBrutaDiaria = 0;
  int32_t CRO = 0;
  double GT = 0;
  int32_t CRZ = 0;
  bool COOComNoveDigitos = false;
  int32_t COO = 0;
  vero::rtl::TDateTime DataReferencia = 0;
  vero::rtl::TDateTime DataHoraEmissao = 0;
  TRivaVivudE_Totalizadores TotalizadoresParciais;
};

class TRivaVivudE_Estoque : public TRivaVivudE_BaseFile {
 public:
  explicit TRivaVivudE_Estoque(TRivaVivudE& AOwner) : TRivaVivudE_BaseFile(AOwner) {}

  void GerarXML(bool Assinar = false) override;
  void SaveToFileName(const std::string& NomeArquivo, bool Assinar = false) override;

  vero::rtl::TDateTime DataReferencia = 0;
  TRivaVivudE_Produtos Produtos;
};

}  // namespace vero::documents::blocox
