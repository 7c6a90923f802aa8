/*
 * Writes the request files from small element tables. GerarXML fixes the sequence: reset the
 * generator, open the root, let the derived class add its elements through GerarCampos, close the
 * root, then keep and sign the text. SaveToFileName runs that sequence before writing to disk.
 */
#include "documents/blocox/BlocoXRequisicoes.h"

#include "documents/core/xml/DescricaoCampoTexto.h"

namespace vero::documents::blocox {

namespace {

// Sets no version bounds, so a request's elements do not depend on the layout version.
template <typename G>
constexpr TDescricaoCampo<G> Elemento(std::string_view tag, int16_t max, TVariant (*valor)(const G&)) {
  TDescricaoCampo<G> c;
  c.Tag = tag;
  c.Min = 1;
  c.Max = max;
  c.Ocorrencias = 1;
  c.Membro.Valor = valor;
  return c;
}

using Recibo = TRivaVivudE_RequisicaoRecibo;
using IE = TRivaVivudE_RequisicaoIE;
using Manutencao = TRivaVivudE_RequisicaoManutencao;
using Desenvolvedor = TRivaVivudE_ConsultarPendenciasDesenvolvedorPafEcf;

constexpr TDescricaoCampo<Recibo> kRecibo[] = {
    Elemento<Recibo>("Recibo", 36, [](const Recibo& r) { return TVariant(r.Recibo); }),
};
constexpr TDescricaoCampo<IE> kIE[] = {
    Elemento<IE>("IE", 9, [](const IE& r) { return TVariant(r.IE); }),
};
constexpr TDescricaoCampo<Manutencao> kManutencao[] = {
    Elemento<Manutencao>("Recibo", 36, [](const Manutencao& r) { return TVariant(r.Recibo); }),
    Elemento<Manutencao>("Motivo", 1000, [](const Manutencao& r) { return TVariant(r.Motivo); }),
};
constexpr TDescricaoCampo<Desenvolvedor> kDesenvolvedor[] = {
    Elemento<Desenvolvedor>("CNPJ", 14, [](const Desenvolvedor& r) { return TVariant(r.CNPJ); }),
};

}  // namespace

TRivaVivudE_Requisicao::TRivaVivudE_Requisicao(TRivaVivudE& AOwner, const char* ARaiz)
    : TRivaVivudE_BaseFile(AOwner), fRaiz(ARaiz) {
  // Set at construction because ConcluirGeracao reads the flag later, when it finishes the signed
  // text.
  SetRemoverDeclaracao(true);
}

void TRivaVivudE_Requisicao::GerarXML(bool Assinar) {
  IniciarGeracao();
  const std::string raiz = Raiz();
  AbrirArquivo(raiz);
  GerarCampos();
  FecharArquivo(raiz);
  ConcluirGeracao(raiz, Assinar);
}

void TRivaVivudE_Requisicao::SaveToFileName(const std::string& NomeArquivo, bool Assinar) {
  // Generates anew, so the file reflects the current field values and not an earlier GerarXML.
  GerarXML(Assinar);
  GravarArquivo(NomeArquivo);
}

// The qualified name is required: inside the class, GerarCampos means the member, which hides the
// namespace's table walker.
void TRivaVivudE_RequisicaoRecibo::GerarCampos() { vero::documents::GerarCampos(Gerador(), *this, kRecibo); }
void TRivaVivudE_RequisicaoIE::GerarCampos() { vero::documents::GerarCampos(Gerador(), *this, kIE); }
void TRivaVivudE_RequisicaoManutencao::GerarCampos() {
  vero::documents::GerarCampos(Gerador(), *this, kManutencao);
}
void TRivaVivudE_ConsultarPendenciasDesenvolvedorPafEcf::GerarCampos() {
  vero::documents::GerarCampos(Gerador(), *this, kDesenvolvedor);
}

}  // namespace vero::documents::blocox
