<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>AcidBase</name>
    <message>
        <location filename="../model/acid_base_table.h" line="+22"/>
        <source>&lt; 7,15</source>
        <translation>&lt; 7.15</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>7,15 - 7,19</source>
        <translation>7.15 - 7.19</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>7,20 - 7,24</source>
        <translation>7.20 - 7.24</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>7,25 - 7,29</source>
        <translation>7.25 - 7.29</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>7,30 - 7,34</source>
        <translation>7.30 - 7.34</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>7,35 - 7,39</source>
        <translation>7.35 - 7.39</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>7,40 - 7,44</source>
        <translation>7.40 - 7.44</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>7,45 - 7,49</source>
        <translation>7.45 - 7.49</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>7,50 - 7,54</source>
        <translation>7.50 - 7.54</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>7,55 - 7,59</source>
        <translation>7.55 - 7.59</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>7,60 - 7,65</source>
        <translation>7.60 - 7.65</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&gt; 7,65</source>
        <translation>&gt; 7.65</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt; 25</source>
        <translation>&lt; 25</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>25 - 29</source>
        <translation>25 - 29</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>30 - 34</source>
        <translation>30 - 34</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>35 - 39</source>
        <translation>35 - 39</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>40 - 44</source>
        <translation>40 - 44</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>45 - 49</source>
        <translation>45 - 49</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>50 - 54</source>
        <translation>50 - 54</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>55 - 60</source>
        <translation>55 - 60</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&gt; 60</source>
        <translation>&gt; 60</translation>
    </message>
</context>
<context>
    <name>AgeChronicHealth</name>
    <message>
        <location filename="../model/age_chronic_health.h" line="+21"/>
        <source>≤ 44 лет</source>
        <translation>≤ 44 years</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>45 - 59 лет</source>
        <translation>45 - 59 years</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>60 - 64 лет</source>
        <translation>60 - 64 years</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>65 - 69 лет</source>
        <translation>65 - 69 years</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>70 - 74 лет</source>
        <translation>70 - 74 years</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>75 - 84 лет</source>
        <translation>75 - 84 years</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&gt; 84 лет</source>
        <translation>&gt; 84 years</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>СПИД</source>
        <translation>AIDS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Печёночная недостаточность</source>
        <translation>Hepatic failure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Лимфома</source>
        <translation>Lymphoma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Метастазы рака</source>
        <translation>Metastatic cancer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Лейкоз / миелома</source>
        <translation>Leukemia/multiple myeloma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Иммунодефицит</source>
        <translation>Immunosuppression</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Цирроз</source>
        <translation>Cirrhosis</translation>
    </message>
</context>
<context>
    <name>Diagnoses</name>
    <message>
        <location filename="../model/diagnosis_catalogue.cpp" line="+11"/>
        <source>СЕРДЕЧНО-СОСУДИСТАЯ ПАТОЛОГИЯ</source>
        <translation>CARDIOVASCULAR DISEASES</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Кардиогенный шок</source>
        <translation>Cardiogenic shock</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Остановка сердца</source>
        <translation>Cardiac arrest</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Аневризма аорты</source>
        <translation>Aortic aneurysm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Застойная сердечная недостаточность</source>
        <translation>Congestive heart failure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Периферические сосудистые заболевания</source>
        <translation>Peripheral vascular disease</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Нарушения ритма</source>
        <translation>Dysrhythmia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Острый инфаркт миокарда</source>
        <translation>Acute myocardial infarction</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Артериальная гипертензия</source>
        <translation>Hypertension</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Другие болезни кровообращения</source>
        <translation>Other cardiovascular diseases</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ДЫХАТЕЛЬНАЯ ПАТОЛОГИЯ</source>
        <translation>RESPIRATORY DISEASES</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Паразитарная пневмония</source>
        <translation>Parasitic pneumonia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Аспирационная пневмония</source>
        <translation>Aspiration pneumonia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Опухоли дыхательных путей и лёгких</source>
        <translation>Respiratory neoplasm (lung, larynx, trachea)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Остановка дыхания</source>
        <translation>Respiratory arrest</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Некардиогенный отёк лёгких</source>
        <translation>Noncardiogenic pulmonary edema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Бактериальная/вирусная пневмония</source>
        <translation>Bacterial/viral pneumonia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ХОБЛ</source>
        <translation>COPD</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ТЭЛА</source>
        <translation>Pulmonary embolism</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Механическая обструкция дыхания</source>
        <translation>Mechanical airway obstruction</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Бронхиальная астма</source>
        <translation>Asthma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Другая дыхательная патология</source>
        <translation>Other respiratory diseases</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ПИЩЕВАРИТЕЛЬНЫЙ ТРАКТ</source>
        <translation>GASTROINTESTINAL DISEASES</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Печёночная недостаточность</source>
        <translation>Hepatic failure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Перфорация/непроходимость кишечника</source>
        <translation>GI perforation/obstruction</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Варикозное кровотечение</source>
        <translation>GI bleeding, varices</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Воспалительные болезни (в т.ч. панкреатит)</source>
        <translation>GI inflammatory disease (incl. pancreatitis)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Язвенные кровотечения</source>
        <translation>GI bleeding, ulcer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Дивертикулёзные кровотечения</source>
        <translation>GI bleeding, diverticulosis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Прочие болезни пищеварения</source>
        <translation>Other GI diseases</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>НЕВРОЛОГИЧЕСКИЕ БОЛЕЗНИ</source>
        <translation>NEUROLOGIC DISEASES</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Внутричерепное кровоизлияние</source>
        <translation>Intracerebral hemorrhage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Субарахноидальное кровоизлияние</source>
        <translation>Subarachnoid hemorrhage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Инсульт</source>
        <translation>Stroke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Нейроинфекция</source>
        <translation>Neurologic infection</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Опухоли нервной системы</source>
        <translation>Neurologic neoplasm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Нейромышечные болезни</source>
        <translation>Neuromuscular disease</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Судороги</source>
        <translation>Seizures</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Прочие нервные болезни</source>
        <translation>Other neurologic diseases</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>СЕПСИС</source>
        <translation>SEPSIS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Немочевой сепсис</source>
        <translation>Sepsis (other than urinary tract)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Мочевой сепсис</source>
        <translation>Sepsis (urinary tract)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ТРАВМА</source>
        <translation>TRAUMA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Травма черепа (с/без политравмы)</source>
        <translation>Head trauma (with/without multiple trauma)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Политравма (без черепной)</source>
        <translation>Multiple trauma (excluding head trauma)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>БОЛЕЗНИ МЕТАБОЛИЗМА</source>
        <translation>METABOLIC DISEASES</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Метаболическая кома</source>
        <translation>Metabolic coma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Диабетический кетоацидоз</source>
        <translation>Diabetic ketoacidosis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Передозировка лекарств</source>
        <translation>Drug overdose</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Прочие нарушения метаболизма</source>
        <translation>Other metabolic diseases</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>БОЛЕЗНИ КРОВИ</source>
        <translation>HEMATOLOGIC DISEASES</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Коагулопатия (нейтропения), тромбоцитопения</source>
        <translation>Coagulopathy/neutropenia/thrombocytopenia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Прочие болезни крови</source>
        <translation>Other hematologic diseases</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ПОЧЕЧНЫЕ БОЛЕЗНИ</source>
        <translation>RENAL DISEASES</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ПРОЧАЯ ПАТОЛОГИЯ</source>
        <translation>OTHER MEDICAL DISEASES</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <location filename="../forms/help_content.cpp" line="+259"/>
        <source>Креатинин, мкмоль/л</source>
        <translation>Creatinine, µmol/L</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Билирубин, мкмоль/л</source>
        <translation>Bilirubin, µmol/L</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Тромбоциты, тыс./мкл</source>
        <translation>Platelets, ×10³/µL</translation>
    </message>
    <message>
        <location filename="../forms/help_texts.h" line="+22"/>
        <source>%1 — %2, %3: %4. F1 — таблица баллов</source>
        <translation>%1 — %2, %3: %4. F1 — points table</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 — %2: %3. F1 — таблица баллов</source>
        <translation>%1 — %2: %3. F1 — points table</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>худшее значение за первые 24 ч (с наибольшими баллами); не измерено — как норма, 0 баллов</source>
        <translation>worst value in the first 24 h (the one scoring the most points); not measured — taken as normal, 0 points</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>худшее значение за первые 24 ч (с наибольшими баллами); у интубированного больного при FiO2 ≥ 0.5 вводят AaPO2, у остальных — PaO2, а другой из двух отмечают «не измерено» (0 баллов), чтобы итог следовал правилу публикации</source>
        <translation>worst value in the first 24 h (the one scoring the most points); enter A-aDO2 for an intubated patient on FiO2 ≥ 0.5 and PaO2 for all others, and mark the other of the two &quot;not measured&quot; (0 points), so that the total follows the published rule</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>первое значение за сутки; не измерено — как норма, 0 баллов</source>
        <translation>first value of the day; not measured — taken as normal, 0 points</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+54"/>
        <source>частота сердечных сокращений</source>
        <translation>heart rate</translation>
    </message>
    <message>
        <location line="-53"/>
        <location line="+55"/>
        <location line="+22"/>
        <source>среднее артериальное давление</source>
        <translation>mean arterial pressure</translation>
    </message>
    <message>
        <location line="-76"/>
        <source>температура тела</source>
        <translation>body temperature</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>частота дыхания</source>
        <translation>respiratory rate</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+46"/>
        <location line="+24"/>
        <source>парциальное давление кислорода в артериальной крови</source>
        <translation>arterial partial pressure of oxygen</translation>
    </message>
    <message>
        <location line="-69"/>
        <source>альвеолярно-артериальная разница по кислороду</source>
        <translation>alveolar-arterial oxygen gradient</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>гематокрит</source>
        <translation>hematocrit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>лейкоциты крови</source>
        <translation>white blood cell count</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+44"/>
        <location line="+31"/>
        <source>креатинин сыворотки</source>
        <translation>serum creatinine</translation>
    </message>
    <message>
        <location line="-74"/>
        <location line="+75"/>
        <source>диурез за сутки</source>
        <translation>urine output over 24 hours</translation>
    </message>
    <message>
        <location line="-74"/>
        <source>мочевина сыворотки</source>
        <translation>serum urea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>натрий сыворотки</source>
        <translation>serum sodium</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>общий белок сыворотки</source>
        <translation>serum total protein</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+40"/>
        <location line="+24"/>
        <source>билирубин сыворотки</source>
        <translation>serum bilirubin</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>глюкоза крови</source>
        <translation>blood glucose</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>азот мочевины крови (мочевина сыворотки в ммоль/л × 2.8)</source>
        <translation>blood urea nitrogen (serum urea in mmol/L × 2.8)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>КЩР</source>
        <translation>Acid-base</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>кислотно-щелочное равновесие, клетка по pH и pCO2 артериальной крови</source>
        <translation>acid-base status, the cell by arterial pH and pCO2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>пара pH и pCO2 с наибольшими баллами за первые 24 ч; не определено — 0 баллов</source>
        <translation>the pH and pCO2 pair scoring the most points in the first 24 h; not determined — 0 points</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Неврология</source>
        <translation>Neurology</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>неврологический статус, клетка по двигательной и речевой реакции</source>
        <translation>neurologic status, the cell by motor and verbal response</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>первое значение за сутки; под седацией или миорелаксацией функцию считают нормальной (сумма 15), если нет признаков собственного нарушения сознания</source>
        <translation>first value of the day; under sedation or paralysis, function is taken as normal (total 15) unless there is evidence of intrinsically altered mentation</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>худшая оценка за первые 24 ч; у больного под седацией берут оценку до седации, а если её нет — статус считают нормальным (0 баллов)</source>
        <translation>worst assessment in the first 24 h; in a sedated patient, use the assessment before sedation, and where there is none, take the status as normal (0 points)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Возраст</source>
        <translation>Age</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>возраст больного</source>
        <translation>patient&apos;s age</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>полных лет при поступлении</source>
        <translation>completed years at admission</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Хрон. патология</source>
        <translation>Chronic health</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>тяжёлое хроническое заболевание</source>
        <translation>severe chronic health condition</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>одно состояние, с наибольшими баллами; нет такого — ничего не выбирать</source>
        <translation>one condition, the one scoring the most points; if none applies, select nothing</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Диагноз</source>
        <translation>Diagnosis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>основной диагноз при поступлении</source>
        <translation>principal diagnosis at ICU admission</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>его вес в процентах умножает сумму баллов</source>
        <translation>its weight in percent multiplies the sum of points</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+24"/>
        <source>доля кислорода во вдыхаемой смеси</source>
        <translation>fraction of inspired oxygen</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>центральное венозное давление</source>
        <translation>central venous pressure</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+19"/>
        <source>тромбоциты крови</source>
        <translation>platelet count</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>отношение PaO2 к FiO2 (FiO2 в долях единицы)</source>
        <translation>ratio of PaO2 to FiO2 (FiO2 as a fraction)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>частота сердечных сокращений с поправкой на давление</source>
        <translation>pressure-adjusted heart rate</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>вычисляется из значений выше</source>
        <translation>calculated from the values above</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>компонент шкалы комы Глазго</source>
        <translation>Glasgow Coma Scale component</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>сумма трёх компонентов, от 3 до 15</source>
        <translation>sum of the three components, from 3 to 15</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>доза дофамина</source>
        <translation>dopamine dose</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>доза добутамина</source>
        <translation>dobutamine dose</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>доза адреналина</source>
        <translation>epinephrine dose</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>доза норадреналина</source>
        <translation>norepinephrine dose</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>худшее значение за последние 24 ч; не измерено — 0 баллов</source>
        <translation>worst value of the last 24 hours; not measured — 0 points</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>наибольшая доза за последние 24 ч, вводимая не менее 1 ч; 0 — препарат не вводили</source>
        <translation>highest dose of the last 24 hours given for at least 1 hour; 0 — not given</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>искусственная или неинвазивная вентиляция лёгких</source>
        <translation>invasive or non-invasive ventilation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>при отметке PaO2/FiO2 ниже 200 даёт 3 и 4 балла, без неё — не более 2</source>
        <translation>when ticked, PaO2/FiO2 below 200 gives 3 and 4 points; without it, 2 at most</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>худшая оценка за последние 24 ч; под седацией — оценка до седации</source>
        <translation>worst score of the last 24 hours; under sedation, the score before sedation</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Справка Triagon</source>
        <translation>Triagon Help</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Шкала APACHE III</source>
        <translation>APACHE III score</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Шкала MOD</source>
        <translation>MOD score</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Шкала SOFA</source>
        <translation>SOFA score</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>APACHE III оценивает тяжесть состояния больного в отделении интенсивной терапии. Для каждого показателя вводят худшее значение за первые 24 часа: то, что даёт больше всего баллов. Показатель, который не измеряли, считается нормальным и даёт 0 баллов. Из PaO2 и AaPO2 вводят один: AaPO2 у интубированного больного при FiO2 ≥ 0.5, PaO2 у остальных; другой отмечают «не измерено», так как баллы обоих складываются. У больного под седацией неврологический статус берут таким, каким он был до седации; если оценки до седации нет, его считают нормальным.</source>
        <translation>APACHE III grades the severity of illness of a patient in the intensive care unit. For each variable, enter the worst value of the first 24 hours: the one that scores the most points. A variable that was not measured is taken as normal and scores 0 points. Of PaO2 and A-aDO2, enter one: A-aDO2 for an intubated patient on FiO2 ≥ 0.5, PaO2 for all others; mark the other &quot;not measured&quot;, as the points of both are added. In a sedated patient, the neurologic status is taken as it was before sedation; where no assessment before sedation exists, it is taken as normal.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Как получается итог</source>
        <translation>How the total is calculated</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;ol&gt;&lt;li&gt;Баллы пятнадцати физиологических показателей: %1.&lt;/li&gt;&lt;li&gt;КЩР: %2; неврология: %3; возраст: %4; хроническая патология: %5.&lt;/li&gt;&lt;li&gt;Сумма баллов: %6.&lt;/li&gt;&lt;li&gt;%7&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>&lt;ol&gt;&lt;li&gt;Points of the fifteen physiologic variables: %1.&lt;/li&gt;&lt;li&gt;Acid-base: %2; neurology: %3; age: %4; chronic health: %5.&lt;/li&gt;&lt;li&gt;Sum of points: %6.&lt;/li&gt;&lt;li&gt;%7&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Вес диагноза %1%: итог = %2 × %1 / 100 = &lt;b&gt;%3&lt;/b&gt;.</source>
        <translation>Diagnosis weight %1%: total = %2 × %1 / 100 = &lt;b&gt;%3&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Диагноз не выбран: итог равен сумме, &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>No diagnosis selected: the total equals the sum, &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Показатели и их баллы</source>
        <translation>Variables and their points</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Значение, %1</source>
        <translation>Value, %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Значение</source>
        <translation>Value</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Баллы</source>
        <translation>Points</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Сейчас</source>
        <translation>Now</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>◀ текущее</source>
        <translation>◀ current</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>менее %1</source>
        <translation>below %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>от %1 до &lt; %2</source>
        <translation>from %1 to &lt; %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 и более</source>
        <translation>%1 or more</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 и менее</source>
        <translation>%1 or less</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>более %1</source>
        <translation>above %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Текущее значение: %1</source>
        <translation>Current value: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Текущее значение: не измерено, 0 баллов.</source>
        <translation>Current value: not measured, 0 points.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Сейчас ничего не выбрано, 0 баллов.</source>
        <translation>Nothing is selected now, 0 points.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Строки: pH; столбцы: pCO2, мм рт. ст.</source>
        <translation>Rows: pH; columns: pCO2, mmHg</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Строки: двигательная реакция; столбцы: речевая реакция.</source>
        <translation>Rows: motor response; columns: verbal response.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Вариант</source>
        <translation>Option</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Вес каждого диагноза стоит рядом со списком на форме; заголовки групп весят 100%, то есть не меняют сумму.</source>
        <translation>The weight of each diagnosis stands beside the list on the form; the group headings weigh 100%, that is, they do not change the sum.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Таблица исходов</source>
        <translation>Outcome table</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Итог от</source>
        <translation>Total from</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Строка таблицы</source>
        <translation>Table line</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Отличия от публикации 1991 года</source>
        <translation>Differences from the 1991 publication</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Triagon считает баллы по собственной таблице этой программы. Она отличается от опубликованной таблицы APACHE III (Knaus et al., Chest 1991;100:1619-36) в следующем:</source>
        <translation>Triagon scores by this system&apos;s own table. It differs from the published APACHE III table (Knaus et al., Chest 1991;100:1619-36) in the following:</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%4: границы баллов — %1 %3 (в публикации — %2 %3).</source>
        <translation>%4: boundaries at %1 %3 (published: %2 %3).</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Белок: эта программа оценивает общий белок, границы баллов — %1 %3; публикация оценивает альбумин сыворотки: %2 %3 — 11, 6, 0 и 4 балла.</source>
        <translation>Total protein: this system scores total protein, with boundaries at %1 %3; the publication scores serum albumin instead: %2 %3 — 11, 6, 0 and 4 points.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Глюкоза: граница двух нижних полос — %1 %3 (в публикации — %2 %3); нижняя даёт 9 баллов, верхняя — 8: больший балл у нижней (в публикации — наоборот).</source>
        <translation>Glucose: the boundary between the two lowest bands is %1 %3 (published: %2 %3); the lower scores 9 points and the upper 8: the greater points in the lower band (the publication has them the other way round).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Глюкоза: граница между 8 и 0 баллами — %1 %3 (в публикации — %2 %3).</source>
        <translation>Glucose: the boundary between 8 and 0 points is %1 %3 (published: %2 %3).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Неврология: в публикации есть вторая таблица — для больных, которые не открывают глаза; в этой программе только таблица для больных, открывающих глаза.</source>
        <translation>Neurology: the publication has a second table, for patients whose eyes do not open; this system has only the table for patients who open their eyes.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>MOD (Multiple Organ Dysfunction) оценивает недостаточность шести систем органов, каждую от 0 до 4 баллов, итог от 0 до 24. Для каждого показателя вводят первое значение за сутки. Показатель, который не измеряли, считается нормальным: его система даёт 0 баллов. У больного под седацией или миорелаксацией неврологическую функцию считают нормальной (сумма по шкале комы Глазго 15), если нет признаков собственного нарушения сознания.</source>
        <translation>MOD (Multiple Organ Dysfunction) grades the dysfunction of six organ systems, each from 0 to 4 points, total from 0 to 24. For each variable, enter the first value of the day. A variable that was not measured is taken as normal: its system scores 0 points. In a patient under sedation or neuromuscular blockade, neurologic function is taken as normal (a Glasgow Coma Scale total of 15) unless there is evidence of intrinsically altered mentation.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>SOFA (Sequential Organ Failure Assessment) описывает недостаточность шести систем органов, каждую от 0 до 4 баллов, итог от 0 до 24. Её оценивают раз в сутки: для каждого показателя вводят худшее значение за последние 24 часа. Показатель, который не измеряли, баллов не даёт; система, у которой не измерено ничего, даёт 0 баллов и в отчёте отмечена как не измеренная.</source>
        <translation>SOFA (Sequential Organ Failure Assessment) describes the failure of six organ systems, each scored 0 to 4, the total 0 to 24. It is taken once a day: for each finding the worst value of the last 24 hours is entered. A finding that was not measured gives no points; a system with nothing measured scores 0 and is marked as not measured in the report.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Системы органов и их баллы</source>
        <translation>Organ systems and their points</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>В строке системы — значения, которые дают баллы её столбца; клетка, откуда сейчас идут баллы больного, выделена. Значения — в единицах, показанных на форме.</source>
        <translation>A system&apos;s row holds the values that give the points of each column; the cell the patient&apos;s points now come from is marked. Values are in the units shown on the form.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Система: показатель / баллы</source>
        <translation>System: measure / points</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 или %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 и %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>3 и 4 балла — только при респираторной поддержке</source>
        <translation>3 and 4 points only with respiratory support</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1; без респираторной поддержки — %2</source>
        <translation>%1; without respiratory support, %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2, баллов: %3</source>
        <translation>%1: %2, points: %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>респираторная поддержка: %1</source>
        <translation>respiratory support: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Сейчас: %1. Баллы системы: &lt;b&gt;%2&lt;/b&gt;.</source>
        <translation>Now: %1. System points: &lt;b&gt;%2&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Правила подсчёта</source>
        <translation>Scoring rules</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PaO2/FiO2 считают с FiO2 в долях единицы (21 % — 0.21) и оценивают по целому числу, которое показано на форме (половину округляют от нуля), поэтому баллы всегда согласуются с ним.</source>
        <translation>PaO2/FiO2 is computed with FiO2 as a fraction (21 % is 0.21) and scored on the whole number shown on the form (halves rounded away from zero), so the points always agree with it.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>3 и 4 балла дыхательной системы даёт только отношение при респираторной поддержке (ИВЛ или НИВЛ); без неё баллов не больше 2, как бы низко ни было отношение.</source>
        <translation>The respiratory system&apos;s 3 and 4 points come only from a ratio under respiratory support (invasive or non-invasive ventilation); without it the points stop at 2, however low the ratio.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Дозы катехоламинов — в мкг/кг/мин, вводимые не менее 1 часа; доза 0 — препарат не вводили. Сердечно-сосудистая система получает наибольший балл, которого достигает САД или любой из препаратов.</source>
        <translation>Catecholamine doses are in µg/kg/min, given for at least 1 hour; a dose of 0 means the drug was not given. The cardiovascular system takes the highest points that the MAP or any one drug reaches.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Почечная система получает худший из баллов креатинина и диуреза.</source>
        <translation>The renal system takes the worse of the creatinine&apos;s and the urine output&apos;s points.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Не измеренный показатель баллов не даёт; система, у которой не измерено ничего, даёт 0 баллов, а в отчёте сказано, что она не измерена.</source>
        <translation>A finding not measured gives no points; a system with nothing measured scores 0, and the report says it was not measured.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Билирубин и креатинин оценивают по опубликованным границам в мкмоль/л. В мг/дл показаны те же границы, пересчитанные (1 мг/дл билирубина = %1 мкмоль/л, креатинина — %2 мкмоль/л), поэтому они могут немного отличаться от цифр в мг/дл, которые приводит публикация: билирубин %3 мг/дл, креатинин %4 мг/дл.</source>
        <translation>Bilirubin and creatinine are scored on the published µmol/L bounds. In mg/dL the same bounds are shown converted (1 mg/dL of bilirubin = %1 µmol/L, of creatinine %2 µmol/L), so they may differ slightly from the mg/dL figures the publication gives: bilirubin %3 mg/dL, creatinine %4 mg/dL.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>За всё пребывание</source>
        <translation>Over the stay</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;ul&gt;&lt;li&gt;Максимальная SOFA — наибольший суточный итог за пребывание.&lt;/li&gt;&lt;li&gt;Дельта SOFA — максимальная SOFA минус итог первых суток (при поступлении).&lt;/li&gt;&lt;li&gt;Рост итога на %1 балла и более против первых суток отмечается как органная дисфункция в смысле определения сепсиса Sepsis-3.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;ul&gt;&lt;li&gt;Maximum SOFA: the highest daily total of the stay.&lt;/li&gt;&lt;li&gt;Delta SOFA: the maximum SOFA minus the first day&apos;s (admission) total.&lt;/li&gt;&lt;li&gt;A rise of %1 points or more against the first day is marked as organ dysfunction in the sense of the Sepsis-3 definition.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Источники</source>
        <translation>Sources</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>шкала и её таблица баллов</source>
        <translation>the score and its table of points</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>максимальная и дельта SOFA</source>
        <translation>maximum and delta SOFA</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>органная дисфункция при сепсисе</source>
        <translation>organ dysfunction in sepsis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <location line="-181"/>
        <source>Пульс: граница между 5 и 0 баллами — 60 уд./мин. (в публикации — 50).</source>
        <translation>Heart rate: the boundary between 5 and 0 points is 60 beats/min (published: 50).</translation>
    </message>
    <message>
        <location line="-88"/>
        <source>Шкалы: %1 · %2 · %3</source>
        <translation>Scores: %1 · %2 · %3</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Таблица исходов — собственная таблица программы: ожидаемая летальность и длительность пребывания в отделении по итогу. Её читают по взвешенному итогу (сумма баллов, умноженная на вес диагноза), а не по опубликованному уравнению риска APACHE III.</source>
        <translation>The outcome table is this program&apos;s own: expected mortality and ICU length of stay by total. It is read at the weighted total (the sum of points multiplied by the diagnosis weight), not by the published APACHE III risk equation.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>САД: граница между 0 и 4 баллами — 90 мм Hg (в публикации — 100).</source>
        <translation>MAP: the boundary between 0 and 4 points is 90 mmHg (published: 100).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Температура: от 37 до 40 oC — 2 балла (в публикации — 0).</source>
        <translation>Temperature: from 37 to 40 °C — 2 points (published: 0).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ЧД: в публикации частота от 6 до 12 в минуту у больного на ИВЛ даёт 0 баллов; эта программа ИВЛ не учитывает: 8 баллов, при 12 — 7.</source>
        <translation>Respiratory rate: in the publication a rate of 6 to 12 per minute on a ventilator scores 0; this system does not ask about ventilation: 8 points, 7 at 12.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>PaO2 и AaPO2: публикация оценивает AaPO2 у интубированного больного при FiO2 ≥ 0.5, а PaO2 у всех остальных, но никогда оба; эта программа складывает баллы обоих. Вводят один из них, другой отмечают «не измерено».</source>
        <translation>PaO2 and A-aDO2: the publication scores A-aDO2 for an intubated patient on FiO2 ≥ 0.5 and PaO2 for all others, never both; this system adds the points of both. Enter one of them and mark the other &quot;not measured&quot;.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Креатинин: границы баллов — %1 %3 (в публикации — %2 %3). Кроме того, публикация даёт свои баллы острой почечной недостаточности (креатинин 1.5 мг/дл, 133 мкмоль/л, и более при диурезе менее 410 мл/сут. без хронического диализа); в этой программе их нет.</source>
        <translation>Creatinine: boundaries at %1 %3 (published: %2 %3). The publication also gives acute renal failure points of its own (creatinine of 1.5 mg/dL, 133 µmol/L, or more with urine output below 410 mL/day, without chronic dialysis); this system has none.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Натрий: граница между 0 и 4 баллами — 160 ммоль/л (в публикации — 155).</source>
        <translation>Sodium: the boundary between 0 and 4 points is 160 mmol/L (published: 155).</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Итог — сумма баллов шести систем: %1 = &lt;b&gt;%2&lt;/b&gt;.</source>
        <translation>The total is the sum of the points of the six systems: %1 = &lt;b&gt;%2&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Система «%1»: %2.</source>
        <translation>“%1” system: %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Сейчас не оценена (не измерено), 0 баллов.</source>
        <translation>Not assessed now (not measured), 0 points.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Опубликованные цифры (Marshall et al., Crit Care Med 1995;23:1638-52) описывают суммарную оценку за всё пребывание в отделении — сумму худших за пребывание баллов каждой системы, — а не оценку одного дня. Оценку одного дня по ним читают лишь как ориентир.</source>
        <translation>The published figures (Marshall et al., Crit Care Med 1995;23:1638-52) describe the aggregate score over the whole ICU stay — the sum of each system&apos;s worst points during the stay — not the score of a single day. A single day&apos;s score is read against them only as a rough guide.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Итог</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <location filename="../res/frame_resources.cpp" line="+12"/>
        <source>&amp;Новый пациент	Ctrl+N</source>
        <translation>&amp;New patient	Ctrl+N</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>В&amp;ыход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>П&amp;ациенты...	Ctrl+O</source>
        <translation>P&amp;atients...	Ctrl+O</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Сохранить оценку...	Ctrl+S</source>
        <translation>&amp;Save assessment...	Ctrl+S</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Копировать отчёт	Ctrl+Shift+C</source>
        <translation>&amp;Copy report	Ctrl+Shift+C</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Печать...	Ctrl+P</source>
        <translation>&amp;Print...	Ctrl+P</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Баллы по показателям</source>
        <translation>&amp;Points per variable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ед&amp;иницы: СИ / традиционные</source>
        <translation>&amp;Units: SI / conventional</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Язык / &amp;Language</source>
        <translation>Язык / &amp;Language</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Справка	F1</source>
        <translation>&amp;Help Contents	F1</translation>
    </message>
    <message>
        <location filename="../shell/scales.cpp" line="+102"/>
        <source>О шкале APACHE &amp;III</source>
        <translation>About the APACHE &amp;III score</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>О шкале &amp;MOD</source>
        <translation>About the &amp;MOD score</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>О шкале &amp;SOFA</source>
        <translation>About the &amp;SOFA score</translation>
    </message>
    <message>
        <location filename="../res/frame_resources.cpp" line="+2"/>
        <source>&amp;О программе...</source>
        <translation>&amp;About Triagon...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Редактирование</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Вид</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Помощь</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>Mod</name>
    <message>
        <location filename="../model/mod_score.h" line="+58"/>
        <source>PaO2</source>
        <translation>PaO2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FiO2</source>
        <translation>FiO2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Креатинин</source>
        <translation>Creatinine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Билирубин</source>
        <translation>Bilirubin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ЧСС</source>
        <translation>HR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ЦВД</source>
        <translation>CVP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>САД</source>
        <translation>MAP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Тромбоциты</source>
        <translation>Platelets</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Дыхательная</source>
        <translation>Respiratory</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Почечная</source>
        <translation>Renal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Печёночная</source>
        <translation>Hepatic</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Сердечно-сосудистая</source>
        <translation>Cardiovascular</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Гематологическая</source>
        <translation>Hematologic</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Неврологическая</source>
        <translation>Neurologic</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>PaO2/FiO2</source>
        <translation>PaO2/FiO2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ЧСС x ЦВД / САД</source>
        <translation>HR x CVP / MAP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Шкала комы Глазго</source>
        <translation>Glasgow Coma Scale</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Открывание глаз</source>
        <translation>Eye opening</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 - спонтанное</source>
        <translation>4 - spontaneous</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 - на речь</source>
        <translation>3 - to speech</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 - на боль</source>
        <translation>2 - to pain</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+7"/>
        <location line="+8"/>
        <source>1 - нет</source>
        <translation>1 - none</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Речевая реакция</source>
        <translation>Verbal response</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5 - ориентирован</source>
        <translation>5 - oriented</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 - спутанная речь</source>
        <translation>4 - confused</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 - неадекватные слова</source>
        <translation>3 - inappropriate words</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 - нечленораздельные звуки</source>
        <translation>2 - incomprehensible sounds</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Двигательная реакция</source>
        <translation>Motor response</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>6 - выполняет команды</source>
        <translation>6 - obeys commands</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5 - локализует боль</source>
        <translation>5 - localizes pain</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 - отдёргивает конечность</source>
        <translation>4 - withdraws from pain</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 - патологическое сгибание</source>
        <translation>3 - abnormal flexion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 - патологическое разгибание</source>
        <translation>2 - abnormal extension</translation>
    </message>
</context>
<context>
    <name>Neuro</name>
    <message>
        <location filename="../model/neuro_table.h" line="+21"/>
        <source>Выполняет словесные команды:</source>
        <translation>Obeys verbal commands:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Локализует боль:</source>
        <translation>Localizes pain:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Сопротивление сгибанию, декортикационная ригидность:</source>
        <translation>Flexion withdrawal, decorticate rigidity:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Децеребрационная ригидность / нет реакции:</source>
        <translation>Decerebrate rigidity / no response:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Сознательная беседа</source>
        <translation>Oriented, converses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Спутанный разговор</source>
        <translation>Confused conversation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Бессмысленные слова и звуки</source>
        <translation>Inappropriate words, incomprehensible sounds</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Нет реакции</source>
        <translation>No response</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <location filename="../report/outcome_lines.cpp" line="+19"/>
        <source>%1 балла   -   летальность %2%   -   продолжительность в РАО %3 дня</source>
        <extracomment>%1 and %3 always have one decimal: after a decimal fraction Russian takes the genitive singular, &quot;3,2 дня&quot;, &quot;10,0 балла&quot;.</extracomment>
        <translation>%1 points   -   mortality %2%   -   ICU length of stay %3 days</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>,</source>
        <extracomment>The decimal sign of the outcome table&apos;s numbers.</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1   -   летальность в РАО %2%, в стационаре %3%   -   в РАО %4</source>
        <translation>%1   -   mortality ICU %2%, hospital %3%   -   ICU stay %4</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n балл(ов)</source>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 - %n балл(ов)</source>
        <extracomment>A range of totals, %1 to %n.</extracomment>
        <translation>
            <numerusform>%1 - %n point</numerusform>
            <numerusform>%1 - %n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n дн(ей)</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>н/д</source>
        <extracomment>The stay where the cohorts gave none: no data.</extracomment>
        <translation>n/a</translation>
    </message>
</context>
<context>
    <name>Physiology</name>
    <message>
        <location filename="../model/physiology_variables.h" line="+71"/>
        <source>Пульс</source>
        <translation>Heart rate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>САД</source>
        <translation>MAP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T тела</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ЧД</source>
        <translation>Resp. rate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PaO2</source>
        <translation>PaO2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AaPO2</source>
        <translation>A-aDO2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Гематокрит</source>
        <translation>Hematocrit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Лейкоциты</source>
        <translation>WBC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Креатинин</source>
        <translation>Creatinine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Диурез</source>
        <translation>Urine output</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Мочевина</source>
        <translation>Urea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Na</source>
        <translation>Na</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Белок</source>
        <translation>Total protein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Билирубин</source>
        <translation>Bilirubin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Глюкоза</source>
        <translation>Glucose</translation>
    </message>
    <message>
        <location filename="../model/shown_units.cpp" line="+62"/>
        <source>АМК</source>
        <translation>BUN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>АМК (азот мочевины крови)</source>
        <translation>BUN</translation>
    </message>
</context>
<context>
    <name>PostoperativeDiagnoses</name>
    <message>
        <location filename="../model/diagnosis_catalogue.cpp" line="+4"/>
        <source>КАРДИОВАСКУЛЯРНАЯ ХИРУРГИЯ</source>
        <translation>CARDIOVASCULAR SURGERY</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Операции на аорте</source>
        <translation>Aortic surgery</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Периферические сосудистые операции без протезирования</source>
        <translation>Peripheral vascular surgery (no bypass graft)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Операции на клапанах сердца</source>
        <translation>Valvular heart surgery</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Операция брюшной аневризмы</source>
        <translation>Abdominal aortic aneurysm repair</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Протезирование сосудов</source>
        <translation>Peripheral artery bypass graft</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Каротидная эндартерэктомия</source>
        <translation>Carotid endarterectomy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Прочие сердечно-сосудистые операции</source>
        <translation>Other cardiovascular surgery</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ДЫХАТЕЛЬНАЯ ПАТОЛОГИЯ</source>
        <translation>RESPIRATORY SURGERY</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Респираторная инфекция</source>
        <translation>Respiratory infection</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Опухоли лёгких</source>
        <translation>Lung neoplasm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Опухоли рта, гортани, трахеи</source>
        <translation>Respiratory neoplasm (mouth, larynx, trachea)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Прочие болезни дыхания</source>
        <translation>Other respiratory diseases</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ПИЩЕВАРИТЕЛЬНЫЙ ТРАКТ</source>
        <translation>GASTROINTESTINAL SURGERY</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Перфорация / разрыв кишечника</source>
        <translation>GI perforation / rupture</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Воспалительные болезни</source>
        <translation>GI inflammatory disease</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Кишечная непроходимость</source>
        <translation>GI obstruction</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Кровотечения</source>
        <translation>GI bleeding</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Трансплантация печени</source>
        <translation>Liver transplant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Опухоли пищеварительного тракта</source>
        <translation>GI neoplasm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Холецистит / холангит</source>
        <translation>Cholecystitis / cholangitis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Прочие болезни пищеварения</source>
        <translation>Other GI diseases</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ТРАВМА</source>
        <translation>TRAUMA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Травма черепа (с или без политравмы)</source>
        <translation>Head trauma (with or without multiple trauma)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Политравма (без травмы черепа)</source>
        <translation>Multiple trauma (excluding head trauma)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>НЕЙРОХИРУРГИЯ</source>
        <translation>NEUROSURGERY</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Внутримозговая гематома</source>
        <translation>Intracerebral hematoma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Субдуральная / эпидуральная гематома</source>
        <translation>Subdural / epidural hematoma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Субарахноидальное кровоизлияние</source>
        <translation>Subarachnoid hemorrhage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ламинэктомия / прочая спинальная хирургия</source>
        <translation>Laminectomy / other spinal cord surgery</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Краниотомия при опухолях</source>
        <translation>Craniotomy for neoplasm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Прочая неврологическая патология</source>
        <translation>Other neurologic diseases</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ПОЧЕЧНАЯ ПАТОЛОГИЯ</source>
        <translation>RENAL SURGERY</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Опухоли почек</source>
        <translation>Renal neoplasm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Прочие болезни почек</source>
        <translation>Other renal diseases</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ГИНЕКОЛОГИЯ</source>
        <translation>GYNECOLOGIC SURGERY</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ампутация матки</source>
        <translation>Hysterectomy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ОРТОПЕДИЯ</source>
        <translation>ORTHOPEDIC SURGERY</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Перелом бедра и конечностей</source>
        <translation>Hip or extremity fracture</translation>
    </message>
</context>
<context>
    <name>Sofa</name>
    <message>
        <location filename="../model/sofa_score.h" line="+75"/>
        <source>PaO2</source>
        <translation>PaO2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FiO2</source>
        <translation>FiO2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Тромбоциты</source>
        <translation>Platelets</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Билирубин</source>
        <translation>Bilirubin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>САД</source>
        <translation>MAP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Дофамин</source>
        <translation>Dopamine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Добутамин</source>
        <translation>Dobutamine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Адреналин</source>
        <translation>Epinephrine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Норадреналин</source>
        <translation>Norepinephrine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Креатинин</source>
        <translation>Creatinine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Диурез</source>
        <translation>Urine output</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Дыхательная</source>
        <translation>Respiratory</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Свёртывающая</source>
        <translation>Coagulation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Печёночная</source>
        <translation>Liver</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Сердечно-сосудистая</source>
        <translation>Cardiovascular</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ЦНС</source>
        <translation>CNS</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Почечная</source>
        <translation>Renal</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Шкала SOFA</source>
        <translation>SOFA score</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Респираторная поддержка (ИВЛ, НИВЛ)</source>
        <translation>Respiratory support (invasive or non-invasive ventilation)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PaO2/FiO2</source>
        <translation>PaO2/FiO2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Шкала комы Глазго</source>
        <translation>Glasgow Coma Scale</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <location filename="../shell/scales.cpp" line="-72"/>
        <source>Расчёт по шкале Apache III
ApacheIII</source>
        <translation>Calculate the APACHE III score
APACHE III</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Расчёт по шкале MOD
MOD</source>
        <translation>Calculate the MOD score
MOD</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Расчёт по шкале SOFA
SOFA</source>
        <translation>Calculate the SOFA score
SOFA</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Справка о шкале SOFA: системы органов, баллы и итог
О шкале SOFA</source>
        <translation>Help on the SOFA score: organ systems, points and total
About the SOFA score</translation>
    </message>
    <message>
        <location filename="../res/string_table.cpp" line="+15"/>
        <source>Начать расчёт для нового пациента
Новый пациент</source>
        <translation>Start the calculation for a new patient
New patient</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Показать или скрыть баллы каждого показателя
Баллы по показателям</source>
        <translation>Show or hide the points of each variable
Points per variable</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Показывать лабораторные показатели в традиционных единицах (мг/дл) или в единицах СИ
Единицы: СИ / традиционные</source>
        <translation>Show laboratory values in conventional units (mg/dL) or in SI units
Units: SI / conventional</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Язык интерфейса: русский или английский
Язык / Language</source>
        <translation>Interface language: Russian or English
Язык / Language</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Скопировать отчёт о пациенте в буфер обмена
Копировать отчёт</source>
        <translation>Copy the patient report to the clipboard
Copy report</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Напечатать отчёт о пациенте
Печать</source>
        <translation>Print the patient report
Print</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Сохранить оценку пациента в базу оценок по дням
Сохранить оценку</source>
        <translation>Save the patient&apos;s assessment to the database of assessments by day
Save assessment</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Показать пациентов, их оценки по дням и график итогов
Пациенты</source>
        <translation>Show the patients, their assessments by day and the plot of totals
Patients</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Справка: что означает показатель, какое значение вводить и его баллы
Справка</source>
        <translation>Help: what a variable means, which value to enter and its points
Help</translation>
    </message>
    <message>
        <location filename="../shell/scales.cpp" line="-68"/>
        <source>Справка о шкале APACHE III: показатели, баллы, итог и исходы
О шкале APACHE III</source>
        <translation>Help on the APACHE III score: variables, points, total and outcomes
About the APACHE III score</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Справка о шкале MOD: системы органов, баллы, итог и исходы
О шкале MOD</source>
        <translation>Help on the MOD score: organ systems, points, total and outcomes
About the MOD score</translation>
    </message>
</context>
<context>
    <name>Templates</name>
    <message>
        <location filename="../forms/form_templates.cpp" line="+77"/>
        <source>КЩР:</source>
        <translation>Acid-base:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Неврология:</source>
        <translation>Neurology:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Возраст:</source>
        <translation>Age:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Хрон. патология:</source>
        <translation>Chronic health:</translation>
    </message>
    <message>
        <location line="+224"/>
        <location line="+60"/>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Кислотно-щелочное равновесие</source>
        <translation>Acid-base balance</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Посчитать</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Неврологический статус</source>
        <translation>Neurologic status</translation>
    </message>
    <message>
        <location filename="../res/dialogs.cpp" line="+18"/>
        <source>Triagon Версия 1.0</source>
        <translation>Triagon Version 1.0</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>О программе &quot;Triagon&quot;</source>
        <translation>About Triagon</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Интерпретация</source>
        <translation>Interpretation</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <location filename="../res/texts.h" line="+14"/>
        <source>Шкала &lt;Apache III&gt;</source>
        <translation>APACHE III score</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Шкала &lt;MOD&gt;</source>
        <translation>MOD score</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Текущий результат</source>
        <translation>Current result</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Другие кнопки панели</source>
        <translation>More toolbar buttons</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Apache III:</source>
        <translation>APACHE III:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>сумма баллов %1 × вес диагноза %2 % = %3</source>
        <translation>points sum %1 × diagnosis weight %2 % = %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>сумма баллов %1; диагноз не выбран, итог равен сумме</source>
        <translation>points sum %1; no diagnosis chosen, the total is the sum</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Система</source>
        <translation>Organ system</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+76"/>
        <source>Баллы</source>
        <translation>Points</translation>
    </message>
    <message>
        <location line="-75"/>
        <source>Сумма баллов:</source>
        <translation>Total score:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: баллы</source>
        <translation>%1: points</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>не измерено</source>
        <translation>not measured</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (исходное значение, не введено)</source>
        <translation>%1 (start value, not entered)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Значение из формы %1: введите своё значение, чтобы заменить его</source>
        <translation>Value from the %1 form: enter this form&apos;s own value to replace it</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (из формы %2)</source>
        <translation>%1 (from the %2 form)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Значение из форм %1: введите своё значение, чтобы заменить его</source>
        <translation>Value from the %1 forms: enter this form's own value to replace it</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (из форм %2)</source>
        <translation>%1 (from the %2 forms)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ввести значение	F2</source>
        <translation>Enter value	F2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Не измерено	Del</source>
        <translation>Not measured	Del</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>«%1» не принято: %2 вводится числом от %3 до %4 %5</source>
        <translation>“%1” not accepted: %2 takes a number from %3 to %4 %5</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1. Enter или F2: ввести значение, Delete: не измерено</source>
        <translation>%1. Enter or F2: enter a value, Delete: not measured</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n балл(ов)</source>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Неоперированные больные</source>
        <translation>Nonoperative patients</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Оперированные больные</source>
        <translation>Postoperative patients</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>не выбрано</source>
        <translation>not selected</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>«%1» не принято: в списке нет такой строки. Оставлено: %2</source>
        <translation>“%1” not accepted: the list has no such entry. Kept: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ничего не выбрано</source>
        <translation>nothing selected</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+155"/>
        <source>%1, баллы</source>
        <translation>%1, points</translation>
    </message>
    <message>
        <location line="-154"/>
        <source>Вес диагноза</source>
        <translation>Diagnosis weight</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Начать нового пациента? Введённые данные будут потеряны.</source>
        <translation>Start a new patient? The data entered will be lost.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Выйти из программы? Введённые данные будут потеряны.</source>
        <translation>Exit the program? The data entered will be lost.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Нет</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Triagon: отчёт о пациенте</source>
        <translation>Triagon: patient report</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+181"/>
        <source>Дата и время</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <location line="-180"/>
        <source>dd.MM.yyyy HH:mm</source>
        <translation>yyyy-MM-dd HH:mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Шкала</source>
        <translation>Scale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Показатель</source>
        <translation>Variable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Значение</source>
        <translation>Value</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Сумма баллов</source>
        <translation>Sum of points</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Итого</source>
        <translation>Total</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Прогноз</source>
        <translation>Predicted outcome</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>КЩР</source>
        <translation>Acid-base</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Неврология</source>
        <translation>Neurology</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Возраст</source>
        <translation>Age</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Хрон. патология</source>
        <translation>Chronic health</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Группа</source>
        <translation>Group</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Диагноз</source>
        <translation>Diagnosis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>вес %1%</source>
        <translation>weight %1%</translation>
    </message>
    <message>
        <location filename="../model/scale_records.cpp" line="+205"/>
        <location filename="../res/texts.h" line="+3"/>
        <source>Apache III</source>
        <translation>APACHE III</translation>
    </message>
    <message>
        <location filename="../res/texts.h" line="+2"/>
        <source>Печать отчёта</source>
        <translation>Print report</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Отчёт не записан в файл %1.

%2</source>
        <translation>The report was not written to the file %1.

%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Отчёт не отправлен на принтер %1.

%2</source>
        <translation>The report was not sent to the printer %1.

%2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>диск принял лишь часть файла: на нём нет места или файл дорос до предела размера</source>
        <translation>the disk took only part of the file: it is full, or the file reached its size limit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Принтер не принял задание.</source>
        <translation>The printer did not accept the job.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Не удалось открыть базу оценок %1: %2</source>
        <translation>Could not open the assessment database %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>это не файл</source>
        <translation>it is not a file</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 — символическая ссылка; база держится только в своих файлах</source>
        <translation>%1 is a symbolic link; the database is kept only in files of its own</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>в папку %1 могут писать другие пользователи; базу с данными пациентов держат в папке, куда пишет только её владелец</source>
        <translation>other users may write in the folder %1; a database of patients&apos; findings is kept in a folder only its owner writes in</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>в файл могут писать другие пользователи, и закрыть его для них не удалось</source>
        <translation>other users may write the file, and it could not be closed to them</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>нет доступа на чтение</source>
        <translation>no read access</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>файл повреждён или не является базой оценок Triagon; он оставлен как есть</source>
        <translation>the file is damaged or is not a Triagon assessment database; it has been left as it is</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>база записана более новой версией Triagon (схема %1, эта версия знает схему %2); она оставлена как есть</source>
        <translation>the database was written by a newer version of Triagon (schema %1, this version knows schema %2); it has been left as it is</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>таблицы базы изменены не программой Triagon: их столбцы или ключ не те, что в схеме %1; база оставлена как есть</source>
        <translation>the database&apos;s tables were changed by something other than Triagon: their columns or key are not those of schema %1; the database is left as it is</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>база занята другой программой</source>
        <translation>the database is in use by another program</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>на диске нет места</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>файл дорос до предела размера файлов, заданного программе (%1 байт, ulimit -f)</source>
        <translation>the file has reached the file size limit set for the program (%1 bytes, ulimit -f)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>нет драйвера Qt %1 (пакет Debian %2)</source>
        <translation>the Qt %1 driver is missing (Debian package %2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>не удалось обновить схему базы (%1); база осталась прежней, копия до обновления: %2</source>
        <translation>could not upgrade the database schema (%1); the database is unchanged, copy made before the upgrade: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Оценка не сохранена в %1: %2</source>
        <translation>The assessment was not saved in %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Не удалось прочитать базу оценок %1: %2</source>
        <translation>Could not read the assessment database %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>запись пациента «%1» за день %2 повреждена</source>
        <translation>the record of patient “%1” for day %2 is damaged</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>в оценке есть значение, которого не дают формы: не число или вне пределов, возможных у пациента</source>
        <translation>the assessment holds a value the forms never give: not a number, or beyond what a patient can show</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>после показа оценки изменены на другой рабочей станции, ничего не удалено; показано то, что в базе сейчас</source>
        <translation>the assessments were changed on another workstation after they were shown, nothing was deleted; what the database holds now is shown</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Не удалось изменить базу оценок %1: %2</source>
        <translation>Could not change the assessment database %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Не удалось записать CSV: %1</source>
        <translation>Could not write the CSV file: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>причина не сообщена</source>
        <translation>no reason given</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>база не ответила за %1 с</source>
        <translation>the database did not answer within %1 s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ожидание прервано</source>
        <translation>the wait was cancelled</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ожидание прервано: неизвестно, успела ли оценка сохраниться в %1. Проверьте её в окне «Пациенты».</source>
        <translation>The wait was cancelled: it is not known whether the assessment was saved in %1. Check it in the Patients window.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>База оценок</source>
        <translation>Assessment database</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Введённые данные остаются на формах; «Отмена» прекращает ожидание.</source>
        <translation>What was entered stays on the forms; “Cancel” stops the wait.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Открывается база оценок %1…</source>
        <translation>Opening the assessment database %1…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Читается база оценок %1…</source>
        <translation>Reading the assessment database %1…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Сохраняется оценка в %1…</source>
        <translation>Saving the assessment in %1…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Изменяется база оценок %1…</source>
        <translation>Changing the assessment database %1…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Записывается CSV из базы оценок %1…</source>
        <translation>Writing CSV from the assessment database %1…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Укажите метку пациента: номер койки или истории болезни</source>
        <translation>Enter a patient label: bed number or medical record number</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Метка пациента длиннее %1 знаков</source>
        <translation>The patient label is longer than %1 characters</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>В метке пациента есть недопустимые знаки: управляющие, разрывы строк или неполные</source>
        <translation>The patient label holds characters that cannot be kept: control characters, line breaks or broken ones</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>День пребывания должен быть от 1 до %1</source>
        <translation>The day of stay must be from 1 to %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Не указаны дата и время оценки</source>
        <translation>The date and time of the assessment are missing</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>строка подключения не читается</source>
        <translation>the connection string cannot be read</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>это похоже на адрес сервера, а не на имя файла: сервер PostgreSQL указывают как postgresql://сервер/база, файл с таким именем — как ./имя</source>
        <translation>this looks like a server address, not a file name: a PostgreSQL server is given as postgresql://server/database, a file of such a name as ./name</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>пусто: укажите файл или сервер postgresql://сервер/база</source>
        <translation>empty: name a file or a server, postgresql://server/database</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>указан больше одного раза: оставьте один</source>
        <translation>given more than once: keep one</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>пароль не указывают в строке подключения: libpq берёт его из ~/.pgpass или PGPASSWORD</source>
        <translation>do not put the password in the connection string: libpq takes it from ~/.pgpass or PGPASSWORD</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>в строке подключения нет имени базы: postgresql://сервер/база</source>
        <translation>the connection string names no database: postgresql://server/database</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>параметр «%1» строки подключения не поддерживается или его значение недопустимо</source>
        <translation>the connection string parameter “%1” is not supported or its value is not valid</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+40"/>
        <source>Пациент</source>
        <translation>Patient</translation>
    </message>
    <message>
        <location line="-39"/>
        <location line="+40"/>
        <source>День</source>
        <translation>Day</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>%1, вес %</source>
        <translation>%1, weight %</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Сохранить оценку</source>
        <translation>Save assessment</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Метка пациента:</source>
        <translation>Patient &amp;label:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>номер койки или истории болезни, без имени</source>
        <translation>bed or medical record number, no name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;День пребывания:</source>
        <translation>&amp;Day of stay:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Дата и &amp;время оценки:</source>
        <translation>Assessment date and &amp;time:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Оценка пациента «%1» за день %2 уже сохранена (%3). Заменить её?</source>
        <translation>An assessment of patient “%1” for day %2 is already saved (%3). Replace it?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Оценка пациента «%1» за день %2 не сохранена: другая рабочая станция только что сохранила или изменила оценку этого дня. Откройте окно «Пациенты» и проверьте её.</source>
        <translation>The assessment of patient “%1” for day %2 was not saved: another workstation has just saved or changed the assessment of that day. Open the “Patients” window and check it.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Оценка сохранена: «%1», день %2</source>
        <translation>Assessment saved: “%1”, day %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Настройка database в файле %1 не принята: %2</source>
        <translation>The database setting in the file %1 was not accepted: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+5"/>
        <source>Пациенты</source>
        <translation>Patients</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>&amp;Пациенты:</source>
        <translation>&amp;Patients:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Оценки по дням:</source>
        <translation>&amp;Assessments by day:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Оценки пациента «%1» по дням:</source>
        <translation>&amp;Assessments of patient “%1” by day:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Оценки по дням</source>
        <translation>Assessments by day</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>За пребывание</source>
        <translation>Over the stay</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Последняя оценка</source>
        <translation>Last assessment</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Сумма</source>
        <translation>Sum</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Сумма баллов APACHE III, без веса диагноза</source>
        <translation>APACHE III points sum, not weighted by the diagnosis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Итог APACHE III: сумма баллов × вес диагноза</source>
        <translation>APACHE III total: points sum × diagnosis weight</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Изменение MOD</source>
        <translation>MOD change</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 от первого дня: подъём на 2 балла и более, органная дисфункция (Sepsis-3)</source>
        <translation>%1 from the first day: a rise of 2 points or more, organ dysfunction (Sepsis-3)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>О&amp;ткрыть</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Удалить оценку</source>
        <translation>&amp;Delete assessment</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Удалить п&amp;ациента</source>
        <translation>Delete pa&amp;tient</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Экспорт пациента в CSV...</source>
        <translation>&amp;Export patient to CSV...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Экспорт &amp;всех в CSV...</source>
        <translation>Export a&amp;ll to CSV...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>База оценок: %1</source>
        <translation>Assessment database: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Сохранённых оценок нет: сохраните оценку командой Файл &gt; Сохранить оценку (Ctrl+S).</source>
        <translation>No saved assessments: save one with File &gt; Save assessment (Ctrl+S).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Открыть сохранённую оценку? Введённые данные будут потеряны.</source>
        <translation>Open the saved assessment? The data entered will be lost.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Открыта оценка: «%1», день %2 (%3)</source>
        <translation>Assessment opened: “%1”, day %2 (%3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Оценки пациента «%1» за день %2 больше нет в базе: её удалили с другой рабочей станции.</source>
        <translation>The assessment of patient “%1” for day %2 is no longer in the database: it was deleted from another workstation.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Удалить оценку пациента «%1» за день %2 (%3)? Удалённую оценку не вернуть.</source>
        <translation>Delete the assessment of patient “%1” for day %2 (%3)? A deleted assessment cannot be restored.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Удалить пациента «%1» и все его оценки (%2)? Удалённые оценки не вернуть.</source>
        <translation>Delete patient “%1” and all their assessments (%2)? Deleted assessments cannot be restored.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>График итогов по дням</source>
        <translation>Plot of totals by day</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 по левой шкале и %2 по правой, по дням пребывания; те же итоги стоят в таблице оценок по дням</source>
        <translation>%1 on the left scale and %2 on the right, by day of stay; the same totals stand in the table of assessments by day</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>День %1: %2</source>
        <translation>Day %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>сумма баллов %1</source>
        <translation>points sum %1</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>День пребывания</source>
        <translation>Day of stay</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>График недоступен: %1</source>
        <translation>Plot unavailable: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Экспорт оценок в CSV</source>
        <translation>Export assessments to CSV</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>оценки %1.csv</source>
        <translation>assessments %1.csv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>оценки.csv</source>
        <translation>assessments.csv</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Файл %1 не записан: %2</source>
        <translation>The file %1 was not written: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Записан файл %1</source>
        <translation>File %1 written</translation>
    </message>
    <message>
        <location filename="../shell/scales.cpp" line="-99"/>
        <source>SOFA за пребывание: максимум %1, дельта %2 (максимум минус первый день)</source>
        <translation>SOFA over the stay: maximum %1, delta %2 (maximum less the first day)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>; подъём на 2 балла и более от первого дня (органная дисфункция): день %1</source>
        <translation>; a rise of 2 points or more from the first day (organ dysfunction): day %1</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>MOD за пребывание: агрегат %1 (сумма худших баллов каждой системы), дельта %2</source>
        <translation>MOD over the stay: aggregate %1 (the sum of each system&apos;s worst points), delta %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>; по агрегату: %1</source>
        <translation>; at the aggregate: %1</translation>
    </message>
    <message>
        <location line="+119"/>
        <source>Подъём SOFA</source>
        <translation>SOFA rise</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Итог SOFA за день минус итог первого дня; подъём на 2 балла и более отмечен: органная дисфункция в смысле Sepsis-3</source>
        <translation>The day&apos;s SOFA total less the first day&apos;s; a rise of 2 points or more is marked: organ dysfunction in the Sepsis-3 sense</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <location filename="../model/mod_score.h" line="-53"/>
        <location line="+5"/>
        <location line="+1"/>
        <location filename="../model/sofa_score.h" line="-26"/>
        <location line="+4"/>
        <source>мм рт. ст.</source>
        <translation>mmHg</translation>
    </message>
    <message>
        <location line="-5"/>
        <location filename="../model/sofa_score.h" line="-3"/>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location filename="../model/sofa_score.h" line="+2"/>
        <location line="+6"/>
        <source>мкмоль/л</source>
        <translation>µmol/L</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>уд./мин.</source>
        <translation>beats/min</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../model/sofa_score.h" line="-7"/>
        <source>тыс./мкл</source>
        <translation>×10³/µL</translation>
    </message>
    <message>
        <location filename="../model/physiology_variables.h" line="-14"/>
        <source>%1.0f уд./мин.</source>
        <translation>%1.0f beats/min</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1.0f мм Hg</source>
        <translation>%1.0f mmHg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1.1f oC</source>
        <translation>%1.1f °C</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1.0f дых./мин.</source>
        <translation>%1.0f breaths/min</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>%1.0f мм рт. ст.</source>
        <translation>%1.0f mmHg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1.1f %%</source>
        <translation>%1.1f %%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1.1f тыс./мм3</source>
        <translation>%1.1f ×10³/mm³</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1.2f ммоль/л</source>
        <translation>%1.2f mmol/L</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1.0f мл/сут.</source>
        <translation>%1.0f mL/day</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+3"/>
        <source>%1.1f ммоль/л</source>
        <translation>%1.1f mmol/L</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>%1.1f г/л</source>
        <translation>%1.1f g/L</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1.1f мкмоль/л</source>
        <translation>%1.1f µmol/L</translation>
    </message>
    <message>
        <location filename="../model/shown_units.cpp" line="-37"/>
        <source>%1.0f мкмоль/л</source>
        <translation>%1.0f µmol/L</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1.2f мг/дл</source>
        <translation>%1.2f mg/dL</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>%1.0f мг/дл</source>
        <translation>%1.0f mg/dL</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>%1.1f г/дл</source>
        <translation>%1.1f g/dL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1.1f мг/дл</source>
        <translation>%1.1f mg/dL</translation>
    </message>
    <message>
        <location filename="../model/sofa_score.h" line="+3"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>мкг/кг/мин</source>
        <translation>µg/kg/min</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>мл/сут.</source>
        <translation>mL/day</translation>
    </message>
</context>
</TS>
