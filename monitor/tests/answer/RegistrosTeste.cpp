#include "RegistrosTeste.h"

namespace vero::monitor::teste {

void PreencherTipos(TTipos& t) {
  using vero::rtl::EncodeDate;
  using vero::rtl::EncodeDateTime;
  using vero::rtl::EncodeTime;
  t.Texto = " Linha 1\r\nLinha 2 <&> \"q\" ção ";
  t.Inteiro = -7;
  t.SemSinal = 4000000000u;
  t.Grande = 9000000000LL;
  t.Status = TStatus::stCancelado;
  t.Ativo = true;
  t.Opcoes = 0b101;
  t.Aliquota = 0.25;
  t.Valor = vero::rtl::Currency::FromDouble(12.34);
  t.Data = EncodeDate(2024, 3, 5);
  t.Hora = EncodeTime(14, 7, 9, 0);
  t.DataHora = EncodeDateTime(2024, 3, 5, 14, 7, 9, 0);
  t.Letra = 'Z';
  t.Contador = 18000000000000000000ULL;
  t.SetSenha("segredo");
}

const TRttiClass& TTipos::StaticClassInfo() {
  using T = TTipos;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::Texto>("Texto"),
      Publicado<&T::Inteiro>("Inteiro"),
      Publicado<&T::SemSinal>("SemSinal"),
      Publicado<&T::Grande>("Grande"),
      Publicado<&T::Status>("Status"),
      Publicado<&T::Ativo>("Ativo"),
      Publicado<&T::Opcoes>("Opcoes", cTipoOpcoes),
      Publicado<&T::Aliquota>("Aliquota"),
      Publicado<&T::Valor>("Valor"),
      Publicado<&T::Data>("Data", cTipoTDate),
      Publicado<&T::Hora>("Hora", cTipoTTime),
      Publicado<&T::DataHora>("DataHora", cTipoTDateTime),
      Publicado<&T::Letra>("Letra"),
      Publicado<&T::Contador>("Contador"),
      Publicado<&T::Resumo>("Resumo"),
      Publicado<&T::SetSenha>("Senha"),
  };
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

const TRttiClass& TEndereco::StaticClassInfo() {
  using T = TEndereco;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::Cidade>("Cidade"),
      Publicado<&T::CNPJ>("CNPJ"),
  };
  static constexpr TRttiClass cClasse{&TRttiObject::StaticClassInfo, cPropriedades};
  return cClasse;
}

const TRttiClass& TSubItem::StaticClassInfo() {
  static constexpr TRttiProperty cPropriedades[] = {Publicado<&TSubItem::Codigo>("Codigo")};
  static constexpr TRttiClass cClasse{&TRttiObject::StaticClassInfo, cPropriedades};
  return cClasse;
}

const TRttiClass& TItem::StaticClassInfo() {
  using T = TItem;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::Descricao>("Descricao"),
      Publicado<&T::SubItens>("SubItens"),
  };
  static constexpr TRttiClass cClasse{&TRttiObject::StaticClassInfo, cPropriedades};
  return cClasse;
}

const TRttiClass& TEvento::StaticClassInfo() {
  using T = TEvento;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::CStat>("CStat"),
      Publicado<&T::XMotivo>("XMotivo"),
  };
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

const TRttiClass& TRetorno::StaticClassInfo() {
  using T = TRetorno;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::CStat>("CStat"),
      Publicado<&T::XMotivo>("XMotivo"),
      Publicado<&T::Itens>("Itens"),
      Publicado<&T::Endereco>("Endereco"),
      Publicado<&T::Vazio>("Vazio"),
      Publicado<&T::Protocolo>("Protocolo"),
      Publicado<&T::Eventos>("Eventos"),
      Publicado<&T::Anexos>("Anexos"),
  };
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

const TRttiClass& TComNumeros::StaticClassInfo() {
  using T = TComNumeros;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::Numeros>("Numeros"),
      Publicado<&T::Pares>("Pares"),
      Publicado<&T::Vetores>("Vetores"),
  };
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

}  // namespace vero::monitor::teste
